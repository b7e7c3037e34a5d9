#include "session/script.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <type_traits>

#include "engine/core/format.h"
#include "engine/gui/controls.h"
#include "engine/gui/widgets.h"
#include "engine/store/progress_store.h"
#include "game/state/selectionLevel.h"
#include "session/options.h"
#include "session/session.h"

namespace {

// The longest `wait`: a day of game time.
constexpr double kLongestWait = 86400;

std::string shown(double limit) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", limit);
  return text;
}

// Every number a script line gives is read here: `text` as a T from `least` to `most`, all of
// it a number, whole when T is, and finite; anything else is refused naming `what`.
template <class T>
T number(const std::string& text, const char* what, double least = std::numeric_limits<T>::lowest(),
         double most = std::numeric_limits<T>::max()) {
  constexpr bool whole = std::is_integral_v<T>;
  size_t used = 0;
  double v = 0;
  try {
    v = whole ? static_cast<double>(std::stoll(text, &used)) : std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  std::string wants = std::string(what) + (whole ? " wants a whole number" : " wants a number");
  if (text.empty() || used != text.size() || !std::isfinite(v))
    throw ScriptError(wants + ", not '" + text + "'");
  if (v < least || v > most)
    throw ScriptError(wants + " from " + shown(least) + " to " + shown(most) + ", not '" + text +
                      "'");
  return static_cast<T>(v);
}

// A frame of no time is allowed: it runs a frame with the clocks standing still.
float frameTime(const std::string& text) {
  double dt = number<double>(text, "dt");
  if (dt != 0 && !(dt >= kShortestFrame && dt <= kLongestFrame))
    throw ScriptError("dt wants 0 or a number from " + shown(kShortestFrame) + " to " +
                      shown(kLongestFrame) + ", not '" + text + "'");
  return static_cast<float>(dt);
}

// The NAME of a `button` or `axis` line, which the input map must have.
template <class Table>
std::string mapped(std::string name, const Table& table, const char* kind) {
  if (!table.count(name))
    throw ScriptError("no " + std::string(kind) + " '" + name + "' in the input map");
  return name;
}

eng::TouchPhase toPhase(const std::string& s) {
  static const std::pair<const char*, eng::TouchPhase> phases[] = {
      {"began", eng::TouchPhase::Began},
      {"moved", eng::TouchPhase::Moved},
      {"stationary", eng::TouchPhase::Stationary},
      {"ended", eng::TouchPhase::Ended},
      {"canceled", eng::TouchPhase::Canceled}};
  for (auto& [name, phase] : phases)
    if (s == name) return phase;
  throw ScriptError("unknown touch phase '" + s + "'");
}

bool toUpDown(const std::string& s) {
  if (s == "down") return true;
  if (s == "up") return false;
  throw ScriptError("expected down or up, not '" + s + "'");
}

}  // namespace

void ScriptRunner::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    try {
      if (!execute(line)) return;
    } catch (const ScriptError& e) {
      throw ScriptError("script line " + std::to_string(number) + ": " + e.what());
    }
  }
}

std::vector<ScriptRunner::Word> ScriptRunner::split(const std::string& line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw ScriptError("a quoted string is not closed");
      words.push_back({line.substr(i + 1, close - i - 1), true});
      i = close + 1;
      continue;
    }
    size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    words.push_back({line.substr(i, end - i), false});
    i = end;
  }
  return words;
}

std::string ScriptRunner::joinNames(const std::vector<Word>& w, size_t from, size_t to) {
  std::string name;
  for (size_t i = from; i < to; ++i) name += (i > from ? " " : "") + w[i].text;
  return name;
}

bool ScriptRunner::execute(const std::string& line) {
  std::vector<Word> w = split(line);
  if (w.empty()) return true;
  const std::string& cmd = w[0].text;
  auto need = [&](size_t least, size_t most, const char* usage) {
    if (w.size() < least || w.size() > most) throw ScriptError(std::string("usage: ") + usage);
  };

  if (cmd == "run") {
    need(2, 2, "run N");
    frames(number<int>(w[1].text, "run", 0));
  } else if (cmd == "wait") {
    need(2, 2, "wait SECONDS");
    waitSeconds(number<float>(w[1].text, "wait", 0, kLongestWait));
  } else if (cmd == "dt") {
    need(2, 2, "dt SECONDS");
    dt_ = frameTime(w[1].text);
  } else if (cmd == "key") {
    need(3, 99, "key NAME down|up");
    std::string name = joinNames(w, 1, w.size() - 1);
    if (isKeyName && !isKeyName(name)) throw ScriptError("unknown key '" + name + "'");
    rt_.input().setKey(name, toUpDown(w.back().text));
  } else if (cmd == "button") {
    need(3, 99, "button NAME down|up");
    rt_.input().setButton(
        mapped(joinNames(w, 1, w.size() - 1), rt_.input().map().buttons, "button"),
        toUpDown(w.back().text));
  } else if (cmd == "axis") {
    need(3, 99, "axis NAME VALUE");
    const auto& axes = rt_.input().map().axes;
    std::string name = mapped(joinNames(w, 1, w.size() - 1), axes, "axis");
    float most = axes.at(name).most;
    rt_.input().setAxis(name, number<float>(w.back().text, "axis", -most, most));
  } else if (cmd == "sensor") {
    need(5, 6, "sensor gyro X Y Z [upright|landscape|flipped]");
    gyro(w);
  } else if (cmd == "touch") {
    need(5, 5, "touch ID PHASE X Y");
    touch(w);
  } else if (cmd == "tap") {
    need(2, 2, "tap PATH");
    tap(w[1].text);
  } else if (cmd == "call") {
    need(3, 4, "call PATH OPERATION [ARG]");
    eng::SceneObject* o = object(w[1].text);
    eng::Arg arg = w.size() == 4 ? argument(w[3]) : eng::Arg{};
    if (o->callOperation(w[2].text, arg) == 0)
      throw ScriptError("no component at " + w[1].text + " has the operation " + w[2].text);
  } else if (cmd == "host") {
    need(3, 4, "host PATH METHOD [ARG]");
    std::string path = object(w[1].text)->path();
    rt_.host().post({path, w[2].text, w.size() == 4 ? w[3].text : ""});
  } else if (cmd == "load") {
    need(2, 2, "load NAME|NUMBER");
    rt_.loadNow(w[1].quoted ? eng::Runtime::SceneKey(w[1].text) : sceneKeyFromText(w[1].text));
  } else if (cmd == "level") {
    need(2, 2, "level N");
    selectionLevel::currentlvl(rt_) = number<int>(w[1].text, "level");
  } else if (cmd == "store") {
    store(w);
  } else if (cmd == "scene") {
    need(1, 1, "scene");
    out_ << "[scene] " << rt_.scene().name() << " " << rt_.scene().number() << "\n";
  } else if (cmd == "show") {
    need(2, 2, "show PATH");
    eng::SceneObject* o = object(w[1].text, false);
    const char* state = !o ? "absent" : o->activeInHierarchy() ? "active" : "inactive";
    out_ << "[object] " << w[1].text << " " << state << "\n";
  } else if (cmd == "position") {
    need(2, 2, "position PATH");
    out_ << "[position] " << w[1].text << " " << eng::formatVec(object(w[1].text)->worldPosition())
         << "\n";
  } else if (cmd == "text") {
    need(2, 2, "text PATH");
    auto* text = object(w[1].text)->get<eng::UiText>();
    if (!text) throw ScriptError("no UI text at " + w[1].text);
    out_ << "[text] " << w[1].text << " " << text->text << "\n";
  } else if (cmd == "field") {
    need(3, 3, "field PATH TYPE.NAME");
    field(w[1].text, w[2].text);
  } else if (cmd == "count") {
    need(2, 2, "count TYPE");
    if (!rt_.types().find(w[1].text)) throw ScriptError("unknown component type " + w[1].text);
    out_ << "[count] " << w[1].text << " " << rt_.scene().countActiveWithType(w[1].text) << "\n";
  } else if (cmd == "draw") {
    need(1, 2, "draw [TEXT]");
    draw(w.size() == 2 ? w[1].text : "");
  } else if (cmd == "timescale") {
    need(1, 1, "timescale");
    out_ << "[timescale] " << eng::formatNumber(rt_.time().timeScale()) << "\n";
  } else if (cmd == "screenshot") {
    need(2, 2, "screenshot FILE");
    if (!onScreenshot) throw ScriptError("screenshot needs the window build");
    onScreenshot(w[1].text);
  } else if (cmd == "app") {
    need(2, 2, "app background|foreground|lowmemory|terminating|contextlost");
    appEvent(w[1].text);
  } else if (cmd == "quit") {
    return false;
  } else {
    throw ScriptError("unknown command '" + cmd + "'");
  }
  out_.flush();
  return true;
}

void ScriptRunner::gyro(const std::vector<Word>& w) {
  if (w[1].text != "gyro") throw ScriptError("unknown sensor '" + w[1].text + "'");
  eng::Vec3 rate;
  for (int i = 0; i < 3; ++i)
    rate[i] = number<float>(w[2 + i].text, "sensor gyro", -eng::Input::kMostGyroRate,
                            eng::Input::kMostGyroRate);
  std::optional<eng::DeviceHold> hold = eng::DeviceHold::Landscape;
  if (w.size() == 6) hold = eng::deviceHoldNamed(w[5].text);
  if (!hold) throw ScriptError("unknown way to hold the device '" + w[5].text + "'");
  rt_.input().setGyro(rate, *hold);
}

void ScriptRunner::frames(int count) {
  for (int i = 0; i < count; ++i) step();
}

void ScriptRunner::step() {
  rt_.frame(dt_);
  if (afterFrame) afterFrame();
}

void ScriptRunner::waitSeconds(float seconds) {
  if (dt_ <= 0) throw ScriptError("wait needs a frame time above 0");
  // Counted in frames, so that the same script always runs the same frames.
  long count = std::lround(std::ceil(seconds / dt_ - 1e-4));
  for (long i = 0; i < count; ++i) step();
}

eng::SceneObject* ScriptRunner::object(const std::string& path, bool mustExist) {
  eng::SceneObject* o = nullptr;
  if (path.starts_with("@")) {
    if (!rt_.types().find(path.substr(1)))
      throw ScriptError("unknown component type " + path.substr(1));
    o = rt_.scene().findWithType(path.substr(1));
  } else {
    o = rt_.scene().find(path);
  }
  if (o && o->removalPending()) o = nullptr;
  if (!o && mustExist) throw ScriptError("no object at " + path);
  return o;
}

eng::Arg ScriptRunner::argument(const Word& w) const {
  if (w.quoted) return w.text;
  if (w.text.find_first_of(".eE") == std::string::npos) return number<int>(w.text, "the argument");
  return number<float>(w.text, "the argument", eng::kLeastArgNumber, eng::kMostArgNumber);
}

void ScriptRunner::touch(const std::vector<Word>& w) {
  int id = number<int>(w[1].text, "touch ID");
  eng::TouchPhase phase = toPhase(w[2].text);
  rt_.input().touch(id, phase,
                    {number<float>(w[3].text, "touch X"), number<float>(w[4].text, "touch Y")});
}

void ScriptRunner::tap(const std::string& path) {
  eng::SceneObject* o = object(path);
  if (auto* button = o->get<eng::UiButton>()) {
    button->tap();
    return;
  }
  throw ScriptError("no button at " + path);
}

void ScriptRunner::store(const std::vector<Word>& w) {
  eng::ProgressStore& s = rt_.store();
  if (w.size() == 4 && w[1].text == "set") {
    if (w[3].quoted)
      s.setString(w[2].text, w[3].text);
    else
      s.setInt(w[2].text, number<int>(w[3].text, "store set"));
  } else if (w.size() == 3 && w[1].text == "get") {
    const std::string& key = w[2].text;
    out_ << "[store] " << key << "=";
    if (s.holdsString(key))
      out_ << '"' << s.getString(key) << '"';
    else
      out_ << s.getInt(key);
    out_ << "\n";
  } else {
    throw ScriptError("usage: store set KEY VALUE | store get KEY");
  }
}

void ScriptRunner::appEvent(const std::string& name) {
  std::optional<eng::AppEvent> event = eng::appEventNamed(name);
  if (!event) throw ScriptError("unknown app event '" + name + "'");
  if (*event == eng::AppEvent::ContextLost && onContextLost) onContextLost();
  rt_.lifecycle().raise(*event);
}

void ScriptRunner::field(const std::string& path, const std::string& typeAndName) {
  size_t dot = typeAndName.find('.');
  if (dot == std::string::npos) throw ScriptError("field wants TYPE.NAME");
  std::string typeName = typeAndName.substr(0, dot), fieldName = typeAndName.substr(dot + 1);
  eng::Component* c = object(path)->get(typeName);
  if (!c) throw ScriptError("no " + typeName + " at " + path);
  const eng::FieldInfo* f = c->type().field(fieldName);
  if (!f) throw ScriptError(typeName + " has no field " + fieldName);
  out_ << "[field] " << path << " " << typeAndName << "=" << f->print(*c) << "\n";
}

void ScriptRunner::draw(const std::string& containing) {
  for (const eng::DrawItem& item : rt_.gui().drawList()) {
    bool label = item.kind == eng::DrawItem::Kind::Label;
    if ((label ? item.text : item.image).find(containing) == std::string::npos) continue;
    out_ << "[draw] " << (label ? "label " : "image ") << eng::formatNumber(item.rect.x) << " "
         << eng::formatNumber(item.rect.y) << " " << eng::formatNumber(item.rect.width) << " "
         << eng::formatNumber(item.rect.height) << " " << (label ? item.text : item.image) << "\n";
  }
}
