// Example scenes for preference records, database installation, the translator and logging.
// Each shows what the feature keeps or reads, so a newcomer can watch it work.
#include "app/examples/ExampleData.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/examples/ExampleLayout.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "library/log/CFileDateLogUtil.h"
#include "library/record/CRecord.h"
#include "library/value/CClock.h"
#include "sqlite/const/ConstDatabase.h"
#include "toolkit/db/USqliteCopyUtil.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/log/UDebug.h"
#include "toolkit/log/UTryCatch.h"
#include "toolkit/pref/UPreferencesEncrypt.h"

namespace app::examples {

// A scrambled record of its own, so the example never touches the game's progress.
class ExampleCounter : public Assets::Scripts::UUtility::UPreferencesEncrypt {
 public:
  int32_t mPressCount = 0;
  // Empty until the first press, which the scene shows as "never".
  std::string mLastPress;

  // Saves as well as clears, so the stored strings that the scene shows next belong to the cleared
  // values.
  void setDefaultValueAndSave() override {
    mPressCount = 0;
    mLastPress.clear();
    saveToPreferences();
  }

  AS_RECORD(ExampleCounter, "app.examples.ExampleCounter", AS_FIELD(mPressCount),
            AS_FIELD(mLastPress));
};

namespace {

using Assets::Scripts::CUtility::CClock;
using Assets::Scripts::CUtility::CConvert;
using Assets::Scripts::CUtility::CEnumLanguage;
using Assets::Scripts::CUtility::CFileDateLogUtil;
using Assets::Scripts::UUtility::S_LanguageScript;
using Assets::Scripts::UUtility::UDebug;
using Assets::Scripts::UUtility::USqliteCopyUtil;
using Assets::Scripts::UUtility::UTryCatch;

constexpr int kBodySize = 20;
// Centres a pill button, 200 wide, on the 480 wide layout: (480 - 200) / 2 = 140.
constexpr float kButtonX = 140.0f;

engine::ui::Text& bodyText(engine::GameObject& canvas, const std::string& name, float y, float h) {
  engine::ui::Text& text = label(placed(canvas, name, 20, y, 440, h), "", kBodySize);
  return text;
}

void buildPreferences(engine::World& world) {
  engine::GameObject& canvas = exampleCanvas(
      world, "Preference records",
      "Each field is one key in the store, scrambled\nwith this device's identifier.");
  engine::Handle<engine::ui::Text> shown(&bodyText(canvas, "TextRecord", 150, 120));
  engine::Handle<engine::ui::Text> stored(&bodyText(canvas, "TextStored", 280, 120));
  // Shared, because the record has to outlive this builder: refresh and both button callbacks hold
  // copies of the pointer. The texts are held by handles instead and are tested before each use,
  // since they belong to the scene.
  auto record = std::make_shared<ExampleCounter>();
  record->loadFromPreferences();
  auto refresh = [shown, stored, record] {
    if (!shown || !stored) return;
    shown->setText(fmt::format("Pressed {} times\nlast: {}", record->mPressCount,
                               record->mLastPress.empty() ? "never" : record->mLastPress));
    engine::PreferencesStore& store = engine::World::current()->store();
    // Reads the store directly under each field's key, past the record, so the scrambled strings
    // appear beside the readable values above.
    stored->setText("Stored as\n" + store.getString(record->getStorageKey("mPressCount")) + "\n" +
                    store.getString(record->getStorageKey("mLastPress")));
  };
  refresh();
  // The order matters: the fields change first, then they are saved, and refresh comes last
  // because it reads the store again. Refreshing before the save would show the new count beside
  // the old stored string.
  pillButton(canvas, "ButtonPress", "Press and save", kButtonX, 440, [record, refresh] {
    ++record->mPressCount;
    record->mLastPress = CConvert::toDateTimeString(CClock::now());
    record->saveToPreferences();
    refresh();
  });
  pillButton(canvas, "ButtonReset", "Reset", kButtonX, 520, [record, refresh] {
    record->setDefaultValueAndSave();
    refresh();
  });
}

void buildDatabase(engine::World& world) {
  engine::GameObject& canvas =
      exampleCanvas(world, "Database installation",
                    "The catalogue is copied to the data folder\nwhen no usable copy is there.");
  engine::Handle<engine::ui::Text> state(&bodyText(canvas, "TextState", 150, 200));
  const std::string db = Assets::Scripts::Sqlite::ConstDatabase::Const_dbPuzzle;
  // Asks for the paths, the presence and the size anew on each call, so that the text after a
  // press tells what is on disk then, whatever the installation did.
  auto refresh = [state, db] {
    if (!state) return;
    state->setText(fmt::format(
        "Source: {}\nInstalled: {}\n{} ({} bytes)", USqliteCopyUtil::getSourcePath(db),
        USqliteCopyUtil::getInstalledPath(db),
        USqliteCopyUtil::IsDB_Exists(db) ? "present" : "missing", USqliteCopyUtil::getDB_size(db)));
  };
  refresh();
  pillButton(canvas, "ButtonInstall", "Install if needed", kButtonX, 400, [refresh, db] {
    USqliteCopyUtil::installWhenMissingOrEmpty(db);
    refresh();
  });
}

void buildLanguage(engine::World& world) {
  engine::GameObject& canvas = exampleCanvas(
      world, "Language switch", "Texts tagged \"Language\" are translated;\nthe buttons are not.");
  // Keeps the authored key beside its text, because a translation overwrites the text and the key
  // could not be read back from it.
  struct Marked {
    engine::Handle<engine::ui::Text> text;
    std::string key;
  };
  // Shared, since show is copied into four button callbacks that run after this function has
  // returned; they all use this one list.
  auto marked = std::make_shared<std::vector<Marked>>();
  float y = 150;
  for (const char* key :
       {"Play", "Excellent", "This is the last puzzle!", "Thank you for playing this game."}) {
    engine::GameObject& object = placed(canvas, "TextMarked", 20, y, 440, 40);
    object.setTag("Language");
    marked->push_back({&label(object, key, kBodySize), key});
    y += 44;
  }
  // Four rows of 44 from 150 leave y at 326, so the dropdown starts at 336. Another key in the
  // list above moves it down by 44.
  engine::GameObject& choice = placed(canvas, "DropdownCategory", 140, y + 10, 200, 44);
  choice.setTag("Language");
  choice.addComponent<engine::ui::Image>().setColor({1, 1, 1, 1});
  engine::GameObject& caption = canvas.world().createObject("Label", &choice);
  caption.transform().setSize({200, 44});
  engine::Handle<engine::ui::Dropdown> dropdown(&choice.addComponent<engine::ui::Dropdown>());
  dropdown->setCaptionText(&label(caption, "", kBodySize));
  const std::vector<std::string> options{"Africa", "Asia", "Europe"};
  dropdown->setOptions(options);

  // An instance may exist already, so one is added only when there is none.
  if (S_LanguageScript::getInstance() == nullptr) {
    world.createObject("LanguageTranslator").addComponent<S_LanguageScript>();
  }
  auto show = [marked, dropdown, options](CEnumLanguage language) {
    S_LanguageScript* translator = S_LanguageScript::getInstance();
    if (translator == nullptr) return;
    // A translation replaces its key, so the authored keys come back before each switch.
    for (const Marked& m : *marked) {
      if (m.text) m.text->setText(m.key);
    }
    // The options are translated in place too, so they need their authored words back just like
    // the texts.
    if (dropdown) dropdown->setOptions(options);
    // The table of the chosen language has to be loaded before the replacement, which would
    // otherwise work with the one loaded before.
    translator->loadFromResources(language);
    translator->replaceAllText_UnderCanvas();
  };
  struct Switch {
    const char* caption;
    CEnumLanguage language;
    float x, y;
  };
  for (const Switch& s : {Switch{"English", CEnumLanguage::English, 30, 560},
                          Switch{"繁體中文", CEnumLanguage::ChineseTraditional, 250, 560},
                          Switch{"简体中文", CEnumLanguage::ChineseSimplified, 30, 640},
                          Switch{"日本語", CEnumLanguage::Japanese, 250, 640}}) {
    // The language is copied into the callback because s refers to an array that is gone once the
    // loop ends. The caption doubles as part of the object's name.
    pillButton(canvas, std::string("Button") + s.caption, s.caption, s.x, s.y,
               [show, language = s.language] { show(language); });
  }
}

void buildLog(engine::World& world) {
  engine::GameObject& canvas = exampleCanvas(
      world, "Logging",
      "UDebug copies lines into dated files below\nthe data folder; UTryCatch keeps errors in.");
  engine::Handle<engine::ui::Text> state(&bodyText(canvas, "TextState", 150, 200));
  auto say = [state](const std::string& text) {
    if (state) state->setText(text);
  };
  pillButton(canvas, "ButtonLog", "Log to a file", kButtonX, 400, [say] {
    UDebug::Log("ExampleLog: the button was pressed", true);
    // The path is worked out here a second time, as Log does not hand it back. Folder, file name
    // and date therefore have to agree with those that UDebug uses, or the scene names the wrong
    // file.
    const auto file =
        CFileDateLogUtil::datedPath(UDebug::getLogBaseFolder() + "/Log/Log.txt", CClock::now());
    // datedPath may give no value, and the text then says so instead of showing a path.
    say("Appended to\n" + file.value_or("(no data folder)"));
  });
  pillButton(canvas, "ButtonRaise", "Raise an error", kButtonX, 480, [say] {
    // The lambda always throws, so the expected result is false and the second message. The first
    // one would appear only if tryCatch reported success.
    const bool ran = UTryCatch::tryCatch([] { throw std::runtime_error("raised on purpose"); });
    say(ran ? "the action ran" : "The error was caught and logged;\nthe game goes on.");
  });
}

}  // namespace

// Pairs each scene name with its builder; a new example in this group needs a line here besides
// its function.
void registerDataExamples(engine::World& world) {
  world.scenes().add("ExamplePreferences", buildPreferences);
  world.scenes().add("ExampleDatabase", buildDatabase);
  world.scenes().add("ExampleLanguage", buildLanguage);
  world.scenes().add("ExampleLog", buildLog);
}

}  // namespace app::examples
