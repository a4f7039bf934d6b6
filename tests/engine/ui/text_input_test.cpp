/*
 * Checks how typed text reaches an input field through the TextInput service. The fixture creates
 * a field holding "Mi" and records its change and end-of-edit events; the tests then focus the
 * field and send text, backspaces and a submit to the service, not to the field. Focus decides
 * whether any of this has an effect.
 */
#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

class TextInputTest : public ::testing::Test {
 protected:
  TextInputTest() {
    loop_.Service<World>();
    field_ = &GameObject::Create("Name")->AddComponent<InputField>();
    field_->set_text("Mi");
    // Subscribed after the initial text is set, so the recorded edits start empty.
    changed_ = field_->onValueChanged().Subscribe([this](const std::string& text) { edits_.push_back(text); });
    ended_ = field_->onEndEdit().Subscribe([this](const std::string& text) { submitted_.push_back(text); });
  }

  PlayerLoop loop_;
  // Initialised from loop_, which must therefore stay declared above it.
  TextInput& input_ = loop_.Service<TextInput>();
  InputField* field_ = nullptr;
  std::vector<std::string> edits_, submitted_;
  // Declared last, so they are destroyed before the vectors that the callbacks write to.
  Subscription changed_, ended_;
};

struct KeysCase {
  const char* name;
  std::string start;
  std::vector<std::string> keys;  // text, "<bs>" for backspace
  std::string text;
};

// WithParamInterface adds the parameter to the existing fixture, so these cases share its field
// and service.
class TextInputKeys : public TextInputTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(TextInputKeys, TheFocusedFieldTakesTheTyping) {
  field_->set_text(GetParam().start);
  input_.Focus(field_);
  for (const std::string& key : GetParam().keys) key == "<bs>" ? input_.Erase() : input_.Type(key);
  EXPECT_EQ(field_->text(), GetParam().text);
}

// Erase removes a whole character, not a byte: the last letter of the third name and the emoji
// take several bytes in UTF-8, and a partial removal would leave broken text. On empty text it
// does nothing, and typing still works afterwards.
INSTANTIATE_TEST_SUITE_P(Keys, TextInputKeys,
                         ::testing::Values(KeysCase{"Typing", "Mi", {"l", "o"}, "Milo"},
                                           KeysCase{"Backspace", "Milo", {"<bs>"}, "Mil"},
                                           KeysCase{"BackspaceTakesAWholeCharacter", "Zoë", {"<bs>"}, "Zo"},
                                           KeysCase{"BackspaceOnEmpty", "", {"<bs>", "A"}, "A"},
                                           KeysCase{"Emoji", "A", {"\xF0\x9F\x98\x80", "<bs>", "B"}, "AB"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextInputTest, WithoutTheFocusTypingChangesNothing) {
  input_.Type("x");
  input_.Erase();
  input_.Submit();
  EXPECT_EQ(field_->text(), "Mi");
  EXPECT_TRUE(edits_.empty());
  EXPECT_TRUE(submitted_.empty());
}

TEST_F(TextInputTest, ReturnReportsTheTextAndDropsTheFocus) {
  input_.Focus(field_);
  input_.Type("a");
  input_.Submit();
  // Typed after the submit, so it must be dropped: both lists below hold "Mia" alone.
  input_.Type("b");
  EXPECT_EQ(edits_, std::vector<std::string>{"Mia"});
  EXPECT_EQ(submitted_, std::vector<std::string>{"Mia"});
  EXPECT_EQ(input_.focused(), nullptr);
}

TEST_F(TextInputTest, ADestroyedFieldLosesTheFocus) {
  input_.Focus(field_);
  // Destroyed at once with no frame step, so the focus must be gone by the next call. field_
  // dangles from here on.
  Object::DestroyImmediate(&field_->gameObject());
  EXPECT_EQ(input_.focused(), nullptr);
}

}  // namespace
}  // namespace engine
