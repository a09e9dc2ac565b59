/*
 * Drives buttons, lists, scrollbars and text fields with simulated fingers and compares what they
 * report. The buttons append words to one shared string, so a single comparison checks which
 * events came and in what order. A test that reads that string directly gathers everything since
 * the last clear, while the tap helper clears it first.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/interface.h"
#include "support/interface_test.h"

namespace lumbreck::ui {
namespace {

class TouchTest : public InterfaceTest {
 protected:
  /// A button of 100 × 100 that writes its events into `events`.
  Node addButton(Node parent, const std::string& name, Vec2 corner) {
    // The callbacks copy `name`, which may refer to a temporary string, but reach `events` through
    // `this`.
    return parent.button(name, nullptr)
        .at(kBottomLeft, corner, {100, 100})
        .onPress(listener, [=, this] { events += name + "-press "; })
        .onRelease(listener, [=, this] { events += name + "-release "; })
        .onClick(listener, [=, this] { events += name + "-click "; });
  }
  std::string eventsOfTap(Vec2 point) {
    events.clear();
    tap(point);
    return events;
  }

  std::string events;
};

TEST_F(TouchTest, ATapReachesOnlyAnUncoveredUsableButton) {
  const Node branch = canvas.child("Branch");
  const Node button = addButton(branch, "a", {});
  // The touchable face lies over its own button, so the tap must pass from the child up to the
  // button.
  button.panel("Face", kWhite).touchable();
  EXPECT_EQ(eventsOfTap({50, 50}), "a-press a-release a-click ");
  EXPECT_FALSE(isOverInterface({150, 50}));

  // The glass is clear yet stops touches, and it fills its canvas: 150 lies outside the button but
  // is now over the interface.
  const Node cover = ui::canvas("Cover", 1).panel("Glass", kClear).touchable();
  EXPECT_EQ(eventsOfTap({50, 50}), "");
  EXPECT_TRUE(isOverInterface({150, 50}));
  cover.alpha(1).get<Group>().takesTouches = false;
  EXPECT_NE(eventsOfTap({50, 50}), "");

  // The group sits on the parent, so the button is silenced without being changed itself.
  branch.alpha(1).get<Group>().interactable = false;
  EXPECT_EQ(eventsOfTap({50, 50}), "");
  branch.get<Group>().interactable = true;
  // The button still spans 100 × 100, but its parent now clips at 40: a tap at 50 hits the hidden
  // part, one at 30 the visible part.
  branch.at(kBottomLeft, {}, {40, 40}).clipped();
  EXPECT_EQ(eventsOfTap({50, 50}), "");
  EXPECT_NE(eventsOfTap({30, 30}), "");

  // Here the button can still be hit; it is the receiver of its events that is asleep.
  listener.setActive(false);
  EXPECT_EQ(eventsOfTap({30, 30}), "");
}

TEST_F(TouchTest, EveryPressIsReleasedOnceAndFingersAreIndependent) {
  const Node a = addButton(canvas, "a", {});
  addButton(canvas, "b", {200, 0});
  press({50, 50}, 1);
  press({250, 50}, 2);
  // Finger 1 ends away from `a`, so its release brings no click, whereas finger 2 lifts over `b`
  // and clicks.
  move({500, 500}, 1);
  release(2);
  release(1);
  EXPECT_EQ(events, "a-press b-press b-release b-click a-release ");

  events.clear();
  press({50, 50});
  // Hiding the pressed button brings its release at once or by the next lift, and never twice.
  a.hidden();
  release();
  press({250, 50});
  InputFeed::cancelAll();
  runFrames();
  EXPECT_EQ(events, "a-press a-release b-press b-release ");
}

TEST_F(TouchTest, DraggingAListScrollsItAndIsNoTap) {
  const Node list = canvas.child("List").at(kBottomLeft, {}, {100, 200});
  const Node content = list.scrollList(Axis::Vertical, 0);
  for (const char* name : {"a", "b", "c", "d", "e"}) addButton(content, name, {});
  runFrames();
  // Five buttons make 500 of content in a window of 200, which leaves 300 to scroll. At the top,
  // `a` covers 100 to 200 and `b` covers 0 to 100.
  press({50, 50});
  move({50, 150});
  // The finger rests before lifting, so no momentum adds to the 100 dragged, and progress stays at
  // 100 / 300.
  runSeconds(1);
  release();
  EXPECT_EQ(events, "b-press b-release ");
  EXPECT_NEAR(list.get<ScrollView>().progress(), 1 / 3.f, 0.01f);

  // This drag covers 180, which makes 280 of 300. Lifting without a rest lets momentum cover the
  // last 20, and the list must settle with the last button at the bottom edge.
  press({50, 20});
  for (const float y : {80.f, 140.f, 200.f}) move({50, y});
  release();
  runSeconds(2);
  EXPECT_NEAR(Box::of(content.object().child(4)).screenRect().min.y, 0, 0.5f);

  // Centred, `c` spans 50 to 150 on the screen.
  list.get<ScrollView>().centerOn(Box::of(content.object().child(2)));
  EXPECT_EQ(eventsOfTap({50, 100}), "c-press c-release c-click ");
}

TEST_F(TouchTest, ACopiedScrollbarMovesItsOwnHandleFromWhereItIsHeld) {
  const Node original = canvas.child("Bar").at(kBottomLeft, {}, {50, 500}).touchable().with<Scrollbar>();
  original.get<Scrollbar>().direction = Direction::BottomToTop;
  original.get<Scrollbar>().handle = original.panel("Handle", kWhite);
  Scrollbar& copy = Node(original.object().copy(canvas)).get<Scrollbar>();
  copy.box().setPosition({100, 0});
  // The handle is 100 long on a bar of 500, so it travels 400. Held at 90, it must not jump; 200
  // further up gives 200 / 400 = 0.5, and the sideways movement counts for nothing.
  press({125, 90});
  EXPECT_EQ(copy.value(), 0);
  move({400, 290});
  release();
  EXPECT_FLOAT_EQ(copy.value(), 0.5f);
  EXPECT_TRUE(sameRect(copy.handle->screenRect(), {{100, 200}, {150, 300}}));
  EXPECT_TRUE(sameRect(original.get<Scrollbar>().handle->screenRect(), {{0, 0}, {50, 100}}));

  tap({125, 490});
  EXPECT_EQ(copy.value(), 1);
}

TEST_F(TouchTest, AFieldTakesTypingOnlyWhileItIsBeingEdited) {
  TextField& field =
      canvas.child("Field").at(kBottomLeft, {}, {200, 50}).touchable().with<TextField>().get<TextField>();
  field.maxCharacters = 3;
  const auto type = [this](std::string_view text) {
    InputFeed::text(text);
    runFrames();
  };
  type("x");
  tap({10, 10});
  type("a火车站");
  // The limit counts characters, not bytes: these three take seven bytes in UTF-8. Backspace
  // likewise removes a whole character.
  EXPECT_EQ(field.text(), "a火车");
  InputFeed::key(Key::Backspace, true);
  runFrames();
  tap({500, 500});
  type("x");
  EXPECT_EQ(field.text(), "a火");
}

TEST_F(TouchTest, ListsWhatShowsWithCaptions) {
  const Node button = addButton(canvas, "a", {});
  // Clear text must not become the caption, and neither the button beyond the left edge nor the
  // one faded to zero may be listed.
  button.text("Ghost", "Unseen", 20, kClear);
  button.text("Caption", "Go", 20);
  addButton(canvas, "away", {-500, 0});
  addButton(canvas, "faded", {}).alpha(0);
  const std::vector<VisibleElement> elements = visibleElements();
  ASSERT_EQ(elements.size(), 2U);
  EXPECT_TRUE(elements[0].isControl);
  EXPECT_EQ(elements[0].caption, "Go");
  EXPECT_FALSE(elements[1].isControl);
}

}  // namespace
}  // namespace lumbreck::ui
