/*
 * Carries out a script against a running game, a line at a time. run strips comments and numbers
 * the errors; execute splits a line into words, finds its row in kCommands and calls the handler,
 * which acts on the runtime or prints an answer. Handlers rely on the row's word counts having
 * been checked, and leave the reading of numbers and the finding of objects to shared helpers that
 * throw ScriptError. Game time moves on only through step, at the frame time dt_ that `dt`
 * changes.
 */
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

namespace {

// The longest `wait`: a day of game time.
constexpr double kLongestWait = 86400;

// Ten significant digits show int's limits in full: 2147483647 rather than a rounded form with an
// exponent.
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
  // Both kinds are held in a double for the checks below; it holds every int exactly, so nothing
  // is lost on the way to T.
  constexpr bool whole = std::is_integral_v<T>;
  size_t used = 0;
  double v = 0;
  try {
    v = whole ? static_cast<double>(std::stoll(text, &used)) : std::stod(text, &used);
  } catch (const std::exception&) {
    // No number at all, or one too large to parse, leaves used at 0, which the length test below
    // refuses like trailing text: "12ab" uses 2 of 4 characters.
    used = 0;
  }
  std::string wants = std::string(what) + (whole ? " wants a whole number" : " wants a number");
  // stod accepts "inf" and "nan", which would otherwise get through as numbers; a nan would even
  // pass the range test, as it compares false with both limits.
  if (text.empty() || used != text.size() || !std::isfinite(v))
    throw ScriptError(wants + ", not '" + text + "'");
  // The range is tested before the cast, since converting a double that does not fit T is
  // undefined: 1e39 is refused for a float.
  if (v < least || v > most)
    throw ScriptError(wants + " from " + shown(least) + " to " + shown(most) + ", not '" + text +
                      "'");
  return static_cast<T>(v);
}

// A frame of no time is allowed: it runs a frame with the clocks standing still.
float frameTime(const std::string& text) {
  double dt = number<double>(text, "dt");
  // Tested on the double, so that 0.0001 itself is accepted although its float lies slightly below
  // the limit.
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
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number;
    // The cut comes before the line is split into words, so a '#' inside quotes starts a comment
    // as well.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    try {
      // Only ScriptError gains the line number; other exceptions, such as a scene's failure to
      // load, pass through with their own type.
      if (!execute(line)) return;
    } catch (const ScriptError& e) {
      throw ScriptError("script line " + std::to_string(number) + ": " + e.what());
    }
  }
}

ScriptRunner::Words ScriptRunner::split(const std::string& line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    // isspace is undefined for a negative char, hence the cast, which matters for names outside
    // ASCII.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // A quote opens a string only at the start of a word and there is no escape: `"a b"` is one
    // word, `x"a b"` is two. The quoted mark lets handlers tell the text "5" from the number 5,
    // and `""` gives an empty word.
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

// Joins the words from `from` up to but not including `to`: `key left shift down` has four words,
// so 1 to 3 gives "left shift". Runs of spaces between words become one.
std::string ScriptRunner::joinNames(const Words& w, size_t from, size_t to) {
  std::string name;
  for (size_t i = from; i < to; ++i) name += (i > from ? " " : "") + w[i].text;
  return name;
}

// The reference is into the static table, so it outlives the call.
const ScriptRunner::Command& ScriptRunner::command(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return c;
  throw ScriptError("unknown command '" + name + "'");
}

bool ScriptRunner::execute(const std::string& line) {
  Words w = split(line);
  if (w.empty()) return true;
  const Command& c = command(w[0].text);
  size_t args = w.size() - 1;
  // This check lets the handlers index w without testing its size; a row's counts and its handler
  // must change together.
  if (args < c.leastArgs || args > c.mostArgs) throw ScriptError(std::string("usage: ") + c.usage);
  if (!c.handle) return false;
  (this->*c.handle)(w);
  // Flushed after each command, so its answer is out before the next one runs.
  out_.flush();
  return true;
}

void ScriptRunner::frames(long count) {
  for (long i = 0; i < count; ++i) step();
}

// The one place that advances the game, so that afterFrame follows each frame of both `run` and
// `wait`.
void ScriptRunner::step() {
  rt_.frame(dt_);
  if (afterFrame) afterFrame();
}

void ScriptRunner::runFrames(const Words& w) {
  frames(number<int>(w[1].text, "run", 0));
}

// Rounds up to whole frames: 0.1 s at a dt of 0.03 is 3.33, so four frames run. The 1e-4 taken off
// first absorbs rounding in the division, so that a quotient a hair above 60 gives 60 frames and
// not 61. A wait of 0 runs none.
void ScriptRunner::wait(const Words& w) {
  float seconds = number<float>(w[1].text, "wait", 0, kLongestWait);
  // `dt 0` is allowed, but no number of such frames would add up to a wait, and the division below
  // needs a divisor.
  if (dt_ <= 0) throw ScriptError("wait needs a frame time above 0");
  // Counted in frames, so that the same script always runs the same frames.
  frames(std::lround(std::ceil(seconds / dt_ - 1e-4)));
}

void ScriptRunner::dt(const Words& w) {
  dt_ = frameTime(w[1].text);
}

void ScriptRunner::key(const Words& w) {
  // The last word is the state, so the name is all the words between it and the command.
  std::string name = joinNames(w, 1, w.size() - 1);
  if (isKeyName && !isKeyName(name)) throw ScriptError("unknown key '" + name + "'");
  rt_.input().setKey(name, toUpDown(w.back().text));
}

void ScriptRunner::button(const Words& w) {
  rt_.input().setButton(mapped(joinNames(w, 1, w.size() - 1), rt_.input().map().buttons, "button"),
                        toUpDown(w.back().text));
}

void ScriptRunner::axis(const Words& w) {
  const auto& axes = rt_.input().map().axes;
  std::string name = mapped(joinNames(w, 1, w.size() - 1), axes, "axis");
  // at cannot fail here, as mapped has already refused a name the map lacks. The map's own limit
  // for this axis bounds the value both ways.
  float most = axes.at(name).most;
  rt_.input().setAxis(name, number<float>(w.back().text, "axis", -most, most));
}

void ScriptRunner::sensor(const Words& w) {
  if (w[1].text != "gyro") throw ScriptError("unknown sensor '" + w[1].text + "'");
  eng::Vec3 rate;
  for (int i = 0; i < 3; ++i)
    rate[i] = number<float>(w[2 + i].text, "sensor gyro", -eng::Input::kMostGyroRate,
                            eng::Input::kMostGyroRate);
  std::optional<eng::DeviceHold> hold = eng::DeviceHold::Landscape;
  // Six words mean that the optional way of holding was given; an unknown one empties hold and is
  // refused before the gyro is set.
  if (w.size() == 6) hold = eng::deviceHoldNamed(w[5].text);
  if (!hold) throw ScriptError("unknown way to hold the device '" + w[5].text + "'");
  rt_.input().setGyro(rate, *hold);
}

void ScriptRunner::touch(const Words& w) {
  int id = number<int>(w[1].text, "touch ID");
  eng::TouchPhase phase = toPhase(w[2].text);
  // The position need only be finite and fit a float; it is not compared with the screen.
  rt_.input().touch(id, phase,
                    {number<float>(w[3].text, "touch X"), number<float>(w[4].text, "touch Y")});
}

void ScriptRunner::tap(const Words& w) {
  // object throws rather than return null here, so its result can be used at once.
  auto* button = object(w[1].text)->get<eng::UiButton>();
  if (!button) throw ScriptError("no button at " + w[1].text);
  button->tap();
}

void ScriptRunner::call(const Words& w) {
  eng::SceneObject* o = object(w[1].text);
  eng::Arg arg = w.size() == 4 ? argument(w[3]) : eng::Arg{};
  // A result of 0 is taken to mean that nothing on the object answered, and fails the script
  // instead of passing silently.
  if (o->callOperation(w[2].text, arg) == 0)
    throw ScriptError("no component at " + w[1].text + " has the operation " + w[2].text);
}

void ScriptRunner::host(const Words& w) {
  // Posts the found object's own path, so that @TYPE works here too. The argument goes as text,
  // quoted or not, and is empty when left out.
  std::string path = object(w[1].text)->path();
  eng::HostInbox::post(rt_.host(), {path, w[2].text, w.size() == 4 ? w[3].text : ""});
}

void ScriptRunner::load(const Words& w) {
  // Quotes force a name: `load 3` asks for scene number 3, `load "3"` for a scene called 3.
  rt_.loadNow(w[1].quoted ? eng::Runtime::SceneKey(w[1].text) : sceneKeyFromText(w[1].text));
}

void ScriptRunner::level(const Words& w) {
  selectionLevel::currentlvl(rt_) = number<int>(w[1].text, "level");
}

void ScriptRunner::store(const Words& w) {
  eng::ProgressStore& s = rt_.store();
  // The table's two to three words cover both forms, so the exact count is tested here; `store set
  // KEY` without a value falls through to the usage.
  if (w.size() == 4 && w[1].text == "set") {
    // Quotes choose the stored type: "5" is kept as a string, 5 as an int.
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
    throw ScriptError(std::string("usage: ") + command("store").usage);
  }
}

void ScriptRunner::scene(const Words&) {
  out_ << "[scene] " << rt_.scene().name() << " " << rt_.scene().number() << "\n";
}

void ScriptRunner::show(const Words& w) {
  // A missing object is an answer here, not an error; one awaiting removal also shows as absent.
  eng::SceneObject* o = object(w[1].text, false);
  const char* state = !o ? "absent" : o->activeInHierarchy() ? "active" : "inactive";
  out_ << "[object] " << w[1].text << " " << state << "\n";
}

void ScriptRunner::position(const Words& w) {
  out_ << "[position] " << w[1].text << " " << eng::formatVec(object(w[1].text)->worldPosition())
       << "\n";
}

void ScriptRunner::text(const Words& w) {
  auto* text = object(w[1].text)->get<eng::UiText>();
  if (!text) throw ScriptError("no UI text at " + w[1].text);
  out_ << "[text] " << w[1].text << " " << text->text << "\n";
}

void ScriptRunner::count(const Words& w) {
  // Without this a misspelt type would print a count of 0, as if the scene had none.
  if (!rt_.types().find(w[1].text)) throw ScriptError("unknown component type " + w[1].text);
  out_ << "[count] " << w[1].text << " " << rt_.scene().countActiveWithType(w[1].text) << "\n";
}

void ScriptRunner::timescale(const Words&) {
  out_ << "[timescale] " << eng::formatNumber(rt_.time().timeScale()) << "\n";
}

void ScriptRunner::screenshot(const Words& w) {
  if (!onScreenshot) throw ScriptError("screenshot needs the window build");
  onScreenshot(w[1].text);
}

void ScriptRunner::app(const Words& w) {
  std::optional<eng::AppEvent> event = eng::appEventNamed(w[1].text);
  if (!event) throw ScriptError("unknown app event '" + w[1].text + "'");
  if (*event == eng::AppEvent::ContextLost && onContextLost) onContextLost();
  rt_.lifecycle().raise(*event);
}

void ScriptRunner::field(const Words& w) {
  const std::string &path = w[1].text, &typeAndName = w[2].text;
  // Split at the first dot: TYPE is what stands before it, and the rest is the field's name.
  size_t dot = typeAndName.find('.');
  if (dot == std::string::npos) throw ScriptError("field wants TYPE.NAME");
  std::string typeName = typeAndName.substr(0, dot), fieldName = typeAndName.substr(dot + 1);
  eng::Component* c = object(path)->get(typeName);
  if (!c) throw ScriptError("no " + typeName + " at " + path);
  const eng::FieldInfo* f = c->type().field(fieldName);
  if (!f) throw ScriptError(typeName + " has no field " + fieldName);
  out_ << "[field] " << path << " " << typeAndName << "=" << f->print(*c) << "\n";
}

void ScriptRunner::draw(const Words& w) {
  // An empty filter is found in every string, so `draw` alone prints the whole list.
  std::string containing = w.size() == 2 ? w[1].text : "";
  for (const eng::DrawItem& item : rt_.gui().drawList()) {
    bool label = item.kind == eng::DrawItem::Kind::Label;
    if ((label ? item.text : item.image).find(containing) == std::string::npos) continue;
    out_ << "[draw] " << (label ? "label " : "image ") << eng::formatNumber(item.rect.x) << " "
         << eng::formatNumber(item.rect.y) << " " << eng::formatNumber(item.rect.width) << " "
         << eng::formatNumber(item.rect.height) << " " << (label ? item.text : item.image) << "\n";
  }
}

eng::SceneObject* ScriptRunner::object(const std::string& path, bool mustExist) {
  eng::SceneObject* o = nullptr;
  // The type is looked up first, so that an unknown type and a known one with no object in the
  // scene give different errors.
  if (path.starts_with("@")) {
    if (!rt_.types().find(path.substr(1)))
      throw ScriptError("unknown component type " + path.substr(1));
    o = rt_.scene().findWithType(path.substr(1));
  } else {
    o = rt_.scene().find(path);
  }
  // An object already due for removal counts as gone, so commands cannot act on it.
  if (o && o->removalPending()) o = nullptr;
  if (!o && mustExist) throw ScriptError("no object at " + path);
  return o;
}

eng::Arg ScriptRunner::argument(const Word& w) const {
  if (w.quoted) return w.text;
  // An unquoted argument must be a number, and its spelling picks the type: 5 is an int, while 5.0
  // and 1e3 are floats.
  if (w.text.find_first_of(".eE") == std::string::npos) return number<int>(w.text, "the argument");
  return number<float>(w.text, "the argument", eng::kLeastArgNumber, eng::kMostArgNumber);
}
