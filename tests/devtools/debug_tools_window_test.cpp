/*
 * Checks how methods that a class lists for debugging get into the repository, are drawn as
 * buttons, toggles, text fields or forms, and are run from them, and how the view groups them and
 * opens. A test registers a sample object, renders one of its methods by name, finds the drawn
 * element by type, clicks or edits it, then reads the sample's fields or the captured log.
 * Registration must come before rendering, because the lookup sees only what the repository holds.
 * The view tests build on the same fixture and send keys through its player loop.
 */
#include "devtools/debug_tools_view.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "devtools/api/debug_method_repository.h"
#include "devtools/debug_tools_elements.h"
#include "devtools/debug_tools_method_renderer.h"
#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace devtools {
namespace {

// A component marking one method of each kind the window draws.
class Marked {
 public:
  void Reset() { ++resets; }
  engine::Task<int> Load() {
    ++loads;
    return engine::Task<int>::FromResult(1);
  }
  [[nodiscard]] bool Enabled() const { return true; }
  [[nodiscard]] std::string Notes() const { return "two\nlines"; }
  [[nodiscard]] int Count() const { return 42; }
  void SetLevel(int level) { lastLevel = level; }
  void Name(std::string name, bool upper) { lastName = upper ? name + "!" : name; }
  void Fail(int /*code*/) { throw std::runtime_error("no such level"); }
  struct Point {
    int x = 0;
  };
  void Move(Point point) { moved = point.x; }
  static int Version() { return 7; }

  // Each entry starts with the name that tests look up and then the category. The categories first
  // appear in the order Zeta, Alpha, Mid, so a sorted category list cannot be mistaken for one in
  // registration order.
  static std::vector<DebugMethodAttribute<Marked>> DebugMethods() {
    using A = DebugMethodAttribute<Marked>;
    return {A::Method("Reset", "Zeta", "Reset", &Marked::Reset),
            A::Method("Load", "Zeta", "Load", &Marked::Load),
            A::Method("Enabled", "Alpha", "Enabled", &Marked::Enabled),
            A::Method("Notes", "Alpha", "Notes", &Marked::Notes),
            A::Method("Count", "Alpha", "Count", &Marked::Count),
            A::Method("Set level", "Mid", "SetLevel", &Marked::SetLevel, {"n"}),
            A::Method("Name", "Mid", "Name", &Marked::Name, {"name", "upper"}),
            A::Method("Fail", "Mid", "Fail", &Marked::Fail, {"code"}),
            A::Method("Move", "Mid", "Move", &Marked::Move, {"point"}),
            A::Static("Version", "Alpha", "Version", &Marked::Version)};
  }

  // lastLevel and moved start at -1, and lastName at "unset", because an unedited field leads to 0
  // or an empty string. A result of 0 therefore proves that the method was called with a default,
  // and not that the call never happened.
  int resets = 0, loads = 0, lastLevel = -1, moved = -1;
  std::string lastName = "unset";
};

class ToolsWindowTest : public ::testing::Test {
 protected:
  // Returns a reference to the first entry with this name inside the repository's own list. A
  // wrong name throws, which ends the test as a failure without handing back a null to check.
  DebugMethod& Method(std::string_view name) {
    for (DebugMethod& method : repository_.DebugMethods())
      if (method.Name() == name) return method;
    throw std::logic_error("no method");
  }
  // The caller owns the tree, and pointers found in it with First last only as long as that result
  // is kept. The renderer is a temporary, already gone when a button is clicked, so the handlers
  // in the tree must not depend on it.
  std::unique_ptr<engine::VisualElement> Render(std::string_view name) {
    return DebugToolsMethodRenderer().RenderDebugMethod(Method(name));
  }
  // Searches depth first, the root itself included, and gives the first element that is a T or
  // derives from it, or null. A form's later fields of the same type cannot be reached this way.
  template <class T>
  static T* First(engine::VisualElement& root) {
    if (auto* found = dynamic_cast<T*>(&root)) return found;
    for (const auto& child : root.hierarchy())
      if (T* found = First<T>(*child)) return found;
    return nullptr;
  }

  // Must stay above repository_, whose initialiser takes the service from this loop; members are
  // initialised in the order they are declared.
  engine::PlayerLoop loop_;
  DebugMethodRepository& repository_ = loop_.Service<DebugMethodRepository>();
  Marked marked_;
};

TEST_F(ToolsWindowTest, ATypeRegistersOnceAndInstanceMethodsNeedAnInstance) {
  repository_.Register<Marked>();
  ASSERT_EQ(repository_.DebugMethods().size(), 1u);  // only the static one
  EXPECT_EQ(repository_.DebugMethods()[0].Name(), "Version");
  EXPECT_EQ(repository_.DebugMethods()[0].TargetInstance(), nullptr);
  Marked other;
  repository_.Register(other);
  // The type already counts as registered, so the nine instance methods of this object are not
  // added and the count stays at 1.
  EXPECT_EQ(repository_.DebugMethods().size(), 1u);
}

TEST_F(ToolsWindowTest, AnInstanceRegistrationBindsItsMethodsAndTheStaticOnes) {
  repository_.Register(marked_);
  // The expected count comes from the list itself, ten entries at present, so a new entry in
  // Marked needs no change here.
  EXPECT_EQ(repository_.DebugMethods().size(), Marked::DebugMethods().size());
  EXPECT_EQ(Method("Count").TargetInstance(), &marked_);
  EXPECT_EQ(Method("Version").TargetInstance(), nullptr);
}

TEST_F(ToolsWindowTest, MethodsAreDrawnByWhatTheyReturn) {
  repository_.Register(marked_);
  const auto reset = Render("Reset");
  auto* button = First<ToolsButton>(*reset);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Reset");
  button->Click();
  EXPECT_EQ(marked_.resets, 1);

  const auto load = Render("Load");  // a task with a result is an action too
  ASSERT_NE(First<ToolsButton>(*load), nullptr);
  First<ToolsButton>(*load)->Click();
  EXPECT_EQ(marked_.loads, 1);

  const auto enabled = Render("Enabled");
  ASSERT_NE(First<ToolsToggle>(*enabled), nullptr);
  EXPECT_TRUE(First<ToolsToggle>(*enabled)->value());

  const auto notes = Render("Notes");
  auto* multi = First<ToolsTextField>(*notes);
  ASSERT_NE(multi, nullptr);
  EXPECT_TRUE(multi->multiline);
  EXPECT_TRUE(multi->isReadOnly);
  EXPECT_EQ(multi->value(), "two\nlines");

  const auto count = Render("Count");
  auto* single = First<ToolsTextField>(*count);
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(single->multiline);
  EXPECT_TRUE(single->isReadOnly);
  EXPECT_EQ(single->value(), "42");
  // The cast is to a reference, so a root that is not a ToolsElement throws std::bad_cast and
  // fails the test.
  EXPECT_TRUE(dynamic_cast<ToolsElement&>(*count).classList().Contains("debug-tools-container"));
}

TEST_F(ToolsWindowTest, AnUneditedNumberIsPassedItsDefaultWithAWarningAndAnEditedOneAsTyped) {
  repository_.Register(marked_);
  const auto form = Render("Set level");
  auto* execute = First<ToolsButton>(*form);
  ASSERT_NE(execute, nullptr);
  EXPECT_EQ(execute->text(), "Execute");
  // Capturing starts after the form is drawn, so only messages from the clicks are compared.
  engine::LogCapture log;
  execute->Click();
  // The untouched field holds no value, so the conversion warns and 0 is passed; lastLevel goes
  // from -1 to 0.
  EXPECT_EQ(marked_.lastLevel, 0);
  EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{"Could not convert parameter: n"});

  First<ToolsIntegerField>(*form)->Edit(12);
  // Without this the warning from the first click would still be in the log and the check for an
  // empty one would fail.
  log.Clear();
  execute->Click();
  EXPECT_EQ(marked_.lastLevel, 12);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ToolsWindowTest, AnUneditedStringIsPassedEmptyWithoutAWarning) {
  repository_.Register(marked_);
  const auto form = Render("Name");
  engine::LogCapture log;
  First<ToolsButton>(*form)->Click();
  // The empty result covers both parameters: name arrived empty and upper arrived false, since a
  // true upper would have given "!".
  EXPECT_EQ(marked_.lastName, "");
  // Only the bool is reported. An unedited string counts as a valid empty text, while an unedited
  // bool has nothing to convert.
  EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{"Could not convert parameter: upper"});
}

TEST_F(ToolsWindowTest, AnExceptionFromAnExecutedMethodIsLogged) {
  repository_.Register(marked_);
  const auto form = Render("Fail");
  First<ToolsIntegerField>(*form)->Edit(3);
  engine::LogCapture log;
  // The exception must be caught behind the button, or it would leave Click and end the test here.
  // The log line joins the method's name and the exception's text.
  First<ToolsButton>(*form)->Click();
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Error executing Fail: no such level"});
}

TEST_F(ToolsWindowTest, AnUnsupportedParameterIsShownAsSuchAndPassedEmpty) {
  repository_.Register(marked_);
  const auto form = Render("Move");
  // The fields lie two levels down, and the label wanted need not be the first one in the form, so
  // the loops look at each label and not just at what First would find. Only the start of the text
  // is compared, which leaves the part after the bracket free to change.
  bool unsupported = false;
  for (const auto& child : form->hierarchy())
    for (const auto& field : child->hierarchy())
      if (auto* label = dynamic_cast<ToolsLabel*>(field.get()))
        unsupported = unsupported || label->text().starts_with("point: Unsupported (");
  EXPECT_TRUE(unsupported);
  First<ToolsButton>(*form)->Click();
  // The method still runs, with a default Point whose x is 0, so moved changes from -1 to 0.
  EXPECT_EQ(marked_.moved, 0);
}

struct ConvertCase {
  const char* name;
  DebugTypeKind kind;
  // An empty std::any stands for a field that nobody edited.
  std::any raw;
  bool converts;
};

class ConvertParameter : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertParameter, FollowsTheStandardConversions) {
  const ConvertCase& c = GetParam();
  engine::LogCapture log;
  const auto converted = DebugToolsMethodRenderer::ConvertParameterValues({{"p", {c.kind, ""}}}, {c.raw});
  // A value that fails to convert still takes its place in the result, as an empty std::any, so
  // the values stay in line with the parameters.
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Warning), c.converts ? 0u : 1u);
  EXPECT_EQ(converted[0].has_value(), c.converts);
}

// "1x" fails because the whole text has to be a number, while 2.5f is accepted for an int. The
// cases check only that a value comes out, not which one. The last argument turns each name into
// part of the test's name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Window, ConvertParameter,
                         ::testing::Values(ConvertCase{"IntFromText", DebugTypeKind::Int, std::string("12"), true},
                                           ConvertCase{"IntFromBadText", DebugTypeKind::Int, std::string("1x"), false},
                                           ConvertCase{"IntFromFloat", DebugTypeKind::Int, 2.5f, true},
                                           ConvertCase{"EmptyInt", DebugTypeKind::Int, std::any(), false},
                                           ConvertCase{"EmptyFloat", DebugTypeKind::Float, std::any(), false},
                                           ConvertCase{"EmptyBool", DebugTypeKind::Bool, std::any(), false},
                                           ConvertCase{"BoolFromText", DebugTypeKind::Bool, std::string("True"), true},
                                           ConvertCase{"TextFromInt", DebugTypeKind::String, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ToolsWindowViewTest : public ToolsWindowTest {
 protected:
  ToolsWindowViewTest() {
    // The base class is complete by now, so repository_ can be used. The lambda reads allowed_
    // through this each time it is asked, which lets a test change the permission after the view
    // exists.
    view_ = CreateDebugToolsView(repository_, [this] { return allowed_; });
  }
  // Plays the key combination over three frames: D goes down, D comes up, then Alt and Shift come
  // up. The modifiers must outlast D, because the view reacts to D's release while they are held.
  // Queued keys take effect only when a frame is stepped, and the last frame leaves nothing held
  // for the next call.
  void Chord(bool holdModifiers) {
    auto& input = loop_.Service<engine::Input>();
    if (holdModifiers) {
      input.QueueKey(engine::KeyCode::LeftAlt, true);
      input.QueueKey(engine::KeyCode::LeftShift, true);
    }
    input.QueueKey(engine::KeyCode::D, true);
    loop_.StepFrame(1.0 / 60);
    input.QueueKey(engine::KeyCode::D, false);
    loop_.StepFrame(1.0 / 60);
    input.QueueKey(engine::KeyCode::LeftAlt, false);
    input.QueueKey(engine::KeyCode::LeftShift, false);
    loop_.StepFrame(1.0 / 60);
  }

  bool allowed_ = true;
  DebugToolsView* view_ = nullptr;
};

TEST_F(ToolsWindowViewTest, WithNoMethodsThePlayModeWarningShowsInPlaceOfTheSplitView) {
  ASSERT_NE(view_, nullptr);
  view_->ToggleVisibility();
  ASSERT_TRUE(view_->IsVisible());
  EXPECT_TRUE(IsShown(*view_->Root()->Q("play_mode_warning")));
  EXPECT_FALSE(IsShown(*view_->Root()->Q("two_pane_view")));
}

TEST_F(ToolsWindowViewTest, CategoriesAreListedInAscendingOrderAndTheFirstIsDrawn) {
  repository_.Register(marked_);
  view_->ToggleVisibility();
  EXPECT_EQ(view_->Categories(), (std::vector<std::string>{"Alpha", "Mid", "Zeta"}));
  EXPECT_FALSE(IsShown(*view_->Root()->Q("play_mode_warning")));
  engine::VisualElement* scroll = view_->Root()->Q("DebugMethodsScrollView");
  // The first child of the scroll view's content is the heading of the first category, so "Alpha"
  // here shows both the order and which group is drawn.
  auto* first = dynamic_cast<ToolsLabel*>(scroll->contentContainer()->hierarchy().front().get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), "Alpha");
  EXPECT_TRUE(first->classList().Contains("debug-tools-group-label"));
}

TEST_F(ToolsWindowViewTest, TheChordTogglesWhenDIsReleasedWithAltAndShiftHeld) {
  Chord(true);
  EXPECT_TRUE(view_->IsVisible());
  // D alone must change nothing. The window is open at this point, so a wrong toggle would show as
  // a closed one.
  Chord(false);
  EXPECT_TRUE(view_->IsVisible());
  Chord(true);
  EXPECT_FALSE(view_->IsVisible());
}

TEST_F(ToolsWindowViewTest, TheWindowOpensOnlyWhereTheDeveloperToolsAreAllowed) {
  allowed_ = false;
  // Permission is tested through the keys and through the direct call, so a check on just one of
  // the two ways in would not pass.
  Chord(true);
  EXPECT_FALSE(view_->IsVisible());
  view_->ToggleVisibility();
  EXPECT_FALSE(view_->IsVisible());
  allowed_ = true;
  view_->ToggleVisibility();
  EXPECT_TRUE(view_->IsVisible());
  allowed_ = false;
  view_->ToggleVisibility();  // hiding is always allowed
  EXPECT_FALSE(view_->IsVisible());
}

}  // namespace
}  // namespace devtools
