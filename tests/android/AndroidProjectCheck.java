// Checks of the Android project that need no Android SDK: the manifest, the Gradle build, the
// data it packs, and the Java that the desktop can compile. Each check prints what is wrong
// and exits 1; run as `java AndroidProjectCheck.java CHECK REPOSITORY`.
//
//   manifest   one launcher activity, ours, held to landscape, full screen, surviving its own
//              rotations, on OpenGL ES 3.0; the last library it loads is the game's
//   gradle     the root CMake tree for arm64-v8a with ES rendering; scenes/ and assets/
//              packed under their own names, with nothing in them that the packer skips; SDL's
//              Java from the SDL release the native side builds; the SDK and NDK the README
//              tells to install; only the libraries the activity loads built, optimised in a
//              debug APK too; the SDK's CMake 3.22, which the tree's files need no newer than;
//              the wrapper's Gradle one the Android plugin supports; Gradle's files out of git
//   java       every Java file of the app that uses no Android class compiles here
//   host       the activity field the native host reads from the game thread is volatile and
//              of the type the host looks it up by
//   activity   all of the app's Java compiles against the stand-ins of tests/android/stubs for
//              the Android and SDL classes it uses (types and syntax; nothing of it runs)
//   screen     the activity's arithmetic, run here: which memory trim levels reach the game as
//              low memory (MemoryTrim), and the safe area with the rounded corners (SafeArea)
import java.io.IOException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import javax.tools.ToolProvider;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

public class AndroidProjectCheck {
  private static final String ANDROID = "http://schemas.android.com/apk/res/android";

  private final Path root;
  private final Path app;
  private final List<String> problems = new ArrayList<>();

  AndroidProjectCheck(Path root) {
    this.root = root;
    this.app = root.resolve("android/app");
  }

  interface Check {
    void run(AndroidProjectCheck check) throws Exception;
  }

  private static final Map<String, Check> CHECKS = Map.of("manifest", AndroidProjectCheck::manifest,
      "gradle", AndroidProjectCheck::gradle, "java", AndroidProjectCheck::java, "host",
      AndroidProjectCheck::host, "screen", AndroidProjectCheck::screen, "activity",
      AndroidProjectCheck::activity);

  public static void main(String[] args) throws Exception {
    Check run = args.length == 2 ? CHECKS.get(args[0]) : null;
    if (run == null) {
      System.err.println(
          "usage: java AndroidProjectCheck.java manifest|gradle|java|host|screen|activity REPOSITORY");
      System.exit(2);
    }
    AndroidProjectCheck check = new AndroidProjectCheck(Path.of(args[1]));
    run.run(check);
    check.problems.forEach(p -> System.err.println("android/" + args[0] + ": " + p));
    System.exit(check.problems.isEmpty() ? 0 : 1);
  }

  void expect(boolean ok, String problem) {
    if (!ok) problems.add(problem);
  }

  String read(String relative) throws IOException {
    return Files.readString(root.resolve(relative));
  }

  // The first group of the first match, or null.
  static String find(String text, String regex) {
    Matcher m = Pattern.compile(regex).matcher(text);
    return m.find() ? m.group(1) : null;
  }

  static List<String> findAll(String text, String regex) {
    List<String> found = new ArrayList<>();
    Matcher m = Pattern.compile(regex).matcher(text);
    while (m.find()) found.add(m.group(1));
    return found;
  }

  void manifest() throws Exception {
    DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
    factory.setNamespaceAware(true);
    Document doc =
        factory.newDocumentBuilder().parse(app.resolve("src/main/AndroidManifest.xml").toFile());
    NodeList activities = doc.getElementsByTagName("activity");
    expect(activities.getLength() == 1, "one activity, not " + activities.getLength());
    if (activities.getLength() == 0) return;
    Element activity = (Element) activities.item(0);
    String name = activity.getAttributeNS(ANDROID, "name");
    expect(name.equals(".HostActivity"), "the activity is .HostActivity, not " + name);
    expect(activity.getAttributeNS(ANDROID, "screenOrientation").equals("sensorLandscape"),
        "the activity turns between the two landscapes only (sensorLandscape)");
    Set<String> changes = Set.of(activity.getAttributeNS(ANDROID, "configChanges").split("\\|"));
    for (String change : List.of("orientation", "screenSize", "screenLayout", "keyboardHidden"))
      expect(changes.contains(change), "the activity handles " + change + " changes itself");
    expect(activity.getAttributeNS(ANDROID, "theme").contains("Fullscreen"),
        "the activity's theme is a full-screen one");
    String actions =
        ((Element) activity.getElementsByTagName("action").item(0)).getAttributeNS(ANDROID, "name");
    expect(actions.equals("android.intent.action.MAIN"), "the activity is the app's start");

    String glEs = "";
    NodeList features = doc.getElementsByTagName("uses-feature");
    for (int i = 0; i < features.getLength(); ++i) {
      String version = ((Element) features.item(i)).getAttributeNS(ANDROID, "glEsVersion");
      if (!version.isEmpty()) glEs = version;
    }
    expect(glEs.equals("0x00030000"), "the app needs OpenGL ES 3.0, not '" + glEs + "'");

    String namespace = find(read("android/app/build.gradle"), "namespace\\s+'([\\w.]+)'");
    Path source = app.resolve(
        "src/main/java/" + namespace.replace('.', '/') + name.replace('.', '/') + ".java");
    expect(Files.exists(source), "the activity's class is at " + root.relativize(source));
    if (!Files.exists(source)) return;
    String java = Files.readString(source);
    expect(
        java.contains("class HostActivity extends SDLActivity"), "the activity is SDL's activity");
    List<String> libraries =
        findAll(find(java, "getLibraries\\(\\)\\s*\\{([^}]*)\\}"), "\"(\\w+)\"");
    String game = find(read("app/CMakeLists.txt"), "OUTPUT_NAME\\s+(\\w+)");
    expect(!libraries.isEmpty() && libraries.get(libraries.size() - 1).equals(game),
        "the last library the activity loads, " + libraries
            + ", is the game's (app/CMakeLists.txt names it " + game + ")");
  }

  void gradle() throws IOException {
    String gradle = read("android/app/build.gradle");
    String abis = find(gradle, "abiFilters\\s+([^\\n]+)");
    expect("'arm64-v8a'".equals(abis == null ? null : abis.trim()),
        "the one ABI is arm64-v8a, not " + abis);
    String cmake = find(gradle, "path\\s+file\\('([^']+)'\\)");
    expect(cmake != null && app.resolve(cmake).normalize().equals(root.resolve("CMakeLists.txt")),
        "the native build is the root CMakeLists.txt, not " + cmake);
    String arguments = find(gradle, "arguments\\s+([^\\n]+)");
    for (String argument : List.of("-DZOMBIE_GLES=ON", "-DZOMBIE_TESTS=OFF"))
      expect(arguments != null && arguments.contains("'" + argument + "'"),
          "CMake is given " + argument);
    expect(read("CMakeLists.txt").contains("include(android/native/dependencies.cmake)"),
        "the root CMakeLists.txt takes the libraries from android/native on Android");

    packedData(gradle);
    sdlRelease(gradle);
    nativeTargets(gradle);
    toolVersions(gradle);

    String readme = read("android/README.md");
    String ndk = find(gradle, "ndkVersion\\s+'([^']+)'");
    String sdk = find(gradle, "compileSdk\\s+(\\d+)");
    expect(readme.contains("\"ndk;" + ndk + "\""), "the README installs NDK " + ndk);
    expect(readme.contains("\"platforms;android-" + sdk + "\""),
        "the README installs platform " + sdk);
  }

  // Gradle builds exactly the libraries the activity loads (the game's target is named zombie,
  // its file libmain.so), and a debug APK's native code is optimised.
  void nativeTargets(String gradle) throws IOException {
    String targets = find(gradle, "targets\\s+([^\\n]+)");
    Set<String> built = new TreeSet<>(findAll(targets == null ? "" : targets, "'(\\w+)'"));
    String activity = read("android/app/src/main/java/com/studio/zombie/HostActivity.java");
    Set<String> loaded = new TreeSet<>();
    String game = find(read("app/CMakeLists.txt"), "OUTPUT_NAME\\s+(\\w+)");
    for (String library : findAll(find(activity, "getLibraries\\(\\)\\s*\\{([^}]*)\\}"), "\"(\\w+)\""))
      loaded.add(library.equals(game) ? "zombie" : library);
    expect(built.equals(loaded), "Gradle builds the targets " + built
        + ", the libraries the activity loads are " + loaded);
    String debug = find(gradle, "(?s)debug\\s*\\{(.*?)\\n  \\}");
    expect(debug != null && debug.contains("'-DCMAKE_BUILD_TYPE=RelWithDebInfo'"),
        "a debug APK builds its native code optimised (RelWithDebInfo)");
  }

  // Features of CMake newer than 3.22 that the files an Android configure reads must not use.
  static final List<String> NEWER_THAN_3_22 = List.of("EXCLUDE_FROM_ALL SYSTEM", " SYSTEM)",
      "block(", "endblock(", "return(PROPAGATE", "$<LINK_LIBRARY", "$<LINK_GROUP", " GLOBAL)",
      "FILE_SET", "cmake_language(GET_MESSAGE_LOG_LEVEL");

  // The CMake the SDK installs (3.22.1, its newest) is the one Gradle asks for, and the tree
  // needs no newer; the Gradle the wrapper pins is one the Android plugin supports.
  void toolVersions(String gradle) throws IOException {
    String cmake = find(gradle, "version\\s+'([\\d.]+)'");
    expect(read("android/README.md").contains("\"cmake;" + cmake + "\""),
        "the README installs the CMake Gradle asks for, " + cmake);
    String least = find(read("CMakeLists.txt"), "cmake_minimum_required\\(VERSION (\\d+(?:\\.\\d+)*)");
    expect(least != null && cmake != null && compareVersions(least, cmake) <= 0,
        "the tree asks for CMake " + least + ", no newer than Gradle's " + cmake);
    List<Path> read = new ArrayList<>(List.of(root.resolve("CMakeLists.txt"),
        root.resolve("android/native/dependencies.cmake")));
    for (String layer : List.of("cmake", "engine", "kit", "game", "session", "app")) {
      try (Stream<Path> files = Files.walk(root.resolve(layer))) {
        files.filter(f -> f.getFileName().toString().equals("CMakeLists.txt")
                          || f.toString().endsWith(".cmake"))
            .forEach(read::add);
      }
    }
    for (Path file : read) {
      String text = Files.readString(file);
      for (String feature : NEWER_THAN_3_22)
        expect(!text.contains(feature),
            root.relativize(file) + " uses " + feature.trim() + ", which CMake 3.22 lacks");
    }

    String plugin = find(read("android/build.gradle"), "com.android.application' version '([\\d.]+)'");
    String wrapper = find(read("android/gradle/wrapper/gradle-wrapper.properties"),
        "distributionUrl=.*gradle-([\\d.]+)-bin\\.zip");
    String needed = plugin == null ? null : GRADLE_FOR_PLUGIN.get(plugin.replaceAll("\\.\\d+$", ""));
    expect(needed != null, "the Gradle the Android plugin " + plugin + " needs is known here");
    expect(needed != null && wrapper != null && compareVersions(needed, wrapper) <= 0,
        "the wrapper's Gradle " + wrapper + " is one the Android plugin " + plugin
            + " supports (" + needed + " or newer)");
    String ignored = read(".gitignore");
    for (String entry :
        List.of("/android/local.properties", "/android/.gradle/", "/android/app/build/"))
      expect(ignored.lines().anyMatch(entry::equals), ".gitignore leaves out " + entry);
  }

  // The oldest Gradle each Android Gradle plugin release works with.
  static final Map<String, String> GRADLE_FOR_PLUGIN =
      Map.of("8.0", "8.0", "8.1", "8.0", "8.2", "8.2", "8.3", "8.4", "8.4", "8.6");

  static int compareVersions(String a, String b) {
    String[] x = a.split("\\."), y = b.split("\\.");
    for (int i = 0; i < Math.max(x.length, y.length); ++i) {
      int d = Integer.compare(i < x.length ? Integer.parseInt(x[i]) : 0,
          i < y.length ? Integer.parseInt(y[i]) : 0);
      if (d != 0) return d;
    }
    return 0;
  }

  // The game opens scenes/... and assets/... relative to the data root; on Android the root is
  // the APK's assets, so those two folders must be packed under their own names.
  void packedData(String gradle) throws IOException {
    Matcher packed =
        Pattern.compile("into\\('(\\w+)'\\)\\s*\\{\\s*from new File\\(repository, '(\\w+)'\\)")
            .matcher(gradle);
    Set<String> folders = new TreeSet<>();
    while (packed.find()) {
      expect(packed.group(1).equals(packed.group(2)),
          packed.group(2) + "/ is packed as " + packed.group(1) + "/");
      folders.add(packed.group(2));
    }
    expect(folders.equals(Set.of("assets", "scenes")),
        "exactly scenes/ and assets/ are packed, not " + folders);
    expect(Pattern.compile("assets\\.srcDirs\\s*=\\s*\\[gameData\\]").matcher(gradle).find(),
        "the APK's assets are the packed folder alone");
    for (String entry : List.of("scenes/scenes.json", "assets/input.json"))
      expect(Files.exists(root.resolve(entry)), "the game's first read, " + entry + ", exists");
    for (String folder : folders) {
      try (Stream<Path> files = Files.walk(root.resolve(folder))) {
        for (Path file : files.collect(Collectors.toList()))
          expect(!skippedByPacker(file), root.relativize(file) + " would be left out of the APK");
      }
    }
  }

  // The asset packer's default ignore pattern: hidden files, folders starting with '_', editor
  // backups and version-control leftovers.
  static boolean skippedByPacker(Path file) {
    String name = file.getFileName().toString();
    String lower = name.toLowerCase();
    return name.startsWith(".") || (Files.isDirectory(file) && name.startsWith("_"))
        || name.endsWith("~") || lower.endsWith(".scc") || name.equals("CVS")
        || lower.equals("thumbs.db") || lower.equals("picasa.ini");
  }

  // SDL stops at start when its Java and C come from different releases.
  void sdlRelease(String gradle) throws IOException {
    String java = find(gradle, "third_party/(SDL2-[\\d.]+)/android-project");
    String cmake =
        find(read("android/native/dependencies.cmake"), "zombie_third_party\\((SDL2-[\\d.]+)");
    expect(java != null && java.equals(cmake),
        "SDL's Java (" + java + ") and C (" + cmake + ") come from one release");
    String fetch = read("android/fetch-sources.sh");
    for (String library :
        findAll(read("android/native/dependencies.cmake"), "zombie_third_party\\(([\\w.-]+)"))
      expect(fetch.contains("\"" + library + " https://"),
          "android/fetch-sources.sh fetches " + library);
  }

  // Java that imports no Android or SDL class must compile on the desktop too.
  void java() throws IOException {
    List<String> sources = new ArrayList<>();
    try (Stream<Path> files = Files.walk(app.resolve("src"))) {
      for (Path file :
          files.filter(f -> f.toString().endsWith(".java")).collect(Collectors.toList())) {
        String text = Files.readString(file);
        if (!Pattern.compile("^import (android|org\\.libsdl)\\.", Pattern.MULTILINE)
                 .matcher(text)
                 .find())
          sources.add(file.toString());
      }
    }
    expect(!sources.isEmpty(), "some Java of the app needs no Android class");
    if (sources.isEmpty()) return;
    Path out = compile(sources);
    if (out != null) removeAll(out);
  }

  // The classes of `sources`, compiled into a new folder (null when javac fails).
  Path compile(List<String> sources) throws IOException {
    Path out = Files.createTempDirectory("android-java");
    List<String> args = new ArrayList<>(List.of("-Xlint:all", "-Werror", "-d", out.toString()));
    args.addAll(sources);
    int status =
        ToolProvider.getSystemJavaCompiler().run(null, null, null, args.toArray(new String[0]));
    expect(status == 0, "javac fails on " + sources);
    if (status == 0) return out;
    removeAll(out);
    return null;
  }

  static void removeAll(Path folder) throws IOException {
    try (Stream<Path> files = Files.walk(folder)) {
      files.sorted((a, b) -> b.compareTo(a)).forEach(f -> f.toFile().delete());
    }
  }

  void activity() throws IOException {
    List<String> sources = new ArrayList<>();
    for (Path folder : List.of(app.resolve("src"), root.resolve("tests/android/stubs"))) {
      try (Stream<Path> files = Files.walk(folder)) {
        files.filter(f -> f.toString().endsWith(".java")).forEach(f -> sources.add(f.toString()));
      }
    }
    Path out = compile(sources);
    if (out != null) removeAll(out);
  }

  void screen() throws Exception {
    Path java = app.resolve("src/main/java/com/studio/zombie");
    Path out = compile(List.of(java.resolve("MemoryTrim.java").toString(),
        java.resolve("SafeArea.java").toString()));
    if (out == null) return;
    try (URLClassLoader loader = new URLClassLoader(new URL[] {out.toUri().toURL()})) {
      trimLevels(loader.loadClass("com.studio.zombie.MemoryTrim"));
      roundedCorners(loader.loadClass("com.studio.zombie.SafeArea"));
    } finally {
      removeAll(out);
    }
    String activity = read("android/app/src/main/java/com/studio/zombie/HostActivity.java");
    expect(activity.contains("MemoryTrim.meansLowMemory(level)") && activity.contains("nativeLowMemory()"),
        "HostActivity.onTrimMemory sends SDL's low-memory event for the levels MemoryTrim names");
    expect(activity.contains("SafeArea.withCorners("), "HostActivity reports SafeArea's area");
  }

  // ComponentCallbacks2's levels, by their documented values.
  void trimLevels(Class<?> trim) throws Exception {
    Method low = trim.getDeclaredMethod("meansLowMemory", int.class);
    low.setAccessible(true);
    Map<Integer, Boolean> levels = Map.of(5, false, 10, true, 15, true, 20, false, 40, true, 60,
        true, 80, true);
    for (Map.Entry<Integer, Boolean> level : new java.util.TreeMap<>(levels).entrySet())
      expect(level.getValue().equals(low.invoke(null, level.getKey())),
          "trim level " + level.getKey() + (level.getValue() ? " means" : " does not mean")
              + " low memory");
  }

  // A 2400 x 1080 landscape screen with corners of radius 100: each edge inset by
  // 100 - ceil(100 sin 45) = 29, unless the cutout's inset there is larger.
  void roundedCorners(Class<?> area) throws Exception {
    Method withCorners = area.getDeclaredMethod(
        "withCorners", int[].class, int.class, int.class, int[][].class);
    withCorners.setAccessible(true);
    int[][] corners = {{0, 100, 100, 100}, {1, 2300, 100, 100}, {2, 2300, 980, 100},
        {3, 100, 980, 100}};
    Object[][] cases = {
        {"no corners", new int[] {120, 0, 0, 0}, new int[0][], new int[] {120, 0, 0, 0}},
        {"four corners", new int[] {0, 0, 0, 0}, corners, new int[] {29, 29, 29, 29}},
        {"a cutout wider than its corners", new int[] {120, 0, 0, 0}, corners,
            new int[] {120, 29, 29, 29}},
        {"only the top corners", new int[] {0, 0, 0, 0},
            new int[][] {corners[0], corners[1]}, new int[] {29, 29, 29, 0}},
    };
    for (Object[] c : cases) {
      int[] got = (int[]) withCorners.invoke(null, c[1], 2400, 1080, c[2]);
      expect(java.util.Arrays.equals(got, (int[]) c[3]), "safe area with " + c[0] + ": "
              + java.util.Arrays.toString(got) + ", not " + java.util.Arrays.toString((int[]) c[3]));
    }
  }

  // The UI thread sets currentActivity and the game thread reads it through JNI: without
  // volatile the game may keep calling an activity that is gone, or never see the new one.
  void host() throws IOException {
    String activity = read("android/app/src/main/java/com/studio/zombie/HostActivity.java");
    String declaration =
        find(activity, "(?m)^\\s*((?:\\w+\\s+)*)HostActivity\\s+currentActivity\\s*;");
    expect(declaration != null, "HostActivity declares a field `HostActivity currentActivity`");
    if (declaration == null) return;
    List<String> modifiers = List.of(declaration.trim().split("\\s+"));
    expect(modifiers.contains("static") && modifiers.contains("volatile"),
        "HostActivity.currentActivity is static volatile (it is `" + declaration.trim() + "`)");
  }
}
