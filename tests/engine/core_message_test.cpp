// Messages by name: argument kinds, direction (self, upwards, broadcast), missing receivers,
// inactive objects, failing receivers.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

using engine::SceneObject;

// Travels inside std::any as its own type and reaches hit() without conversion, unlike the numbers
// and texts in the argument cases.
struct CoreHit {
  int damage = 0;
  std::string source;
};

// Notes every message it receives as "object:Operation(argument)".
class CoreReceiver : public engine::Behaviour {
 public:
  // The strings are the names a sender uses, and the type of each method's parameter decides what
  // the argument has to be turned into before the call.
  static void describe(engine::TypeInfo<CoreReceiver>& t) {
    t.operation("Ping", &CoreReceiver::ping)
        .operation("TakeDamage", &CoreReceiver::takeDamage)
        .operation("SetSpeed", &CoreReceiver::setSpeed)
        .operation("Say", &CoreReceiver::say)
        .operation("Hit", &CoreReceiver::hit)
        .operation("Explode", &CoreReceiver::explode);
  }
  // Shared with CoreOtherReceiver, so the entries of both types end up in one journal in the order
  // of the calls.
  static inline coretest::Journal* journal = nullptr;

  void ping() { note("Ping()"); }
  void takeDamage(int amount) { note("TakeDamage(" + std::to_string(amount) + ")"); }
  // std::to_string gives six decimals, so 2.5 becomes "2.500000" and is cut to "2.50". Four
  // characters are enough for speeds below ten.
  void setSpeed(float speed) { note("SetSpeed(" + std::to_string(speed).substr(0, 4) + ")"); }
  void say(const std::string& text) { note("Say(" + text + ")"); }
  void hit(const CoreHit& h) { note("Hit(" + std::to_string(h.damage) + "," + h.source + ")"); }
  // Throws without a note, which lets the failure test expect an empty journal.
  void explode() { throw std::runtime_error("receiver broke"); }

 private:
  void note(const std::string& what) {
    if (journal) journal->add(sceneObject()->name + ":" + what);
  }
};

// A second type on the same object answering to one of the same names.
class CoreOtherReceiver : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreOtherReceiver>& t) {
    t.operation("Ping", &CoreOtherReceiver::ping);
  }
  void ping() {
    if (CoreReceiver::journal) CoreReceiver::journal->add(sceneObject()->name + ":Other.Ping()");
  }
};

}  // namespace

KORVANE_REGISTER(CoreReceiver)
KORVANE_REGISTER(CoreOtherReceiver)

namespace {

class CoreMessage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pointer is set first so that no receiver can be called before there is a journal to
    // write to.
    CoreReceiver::journal = &journal;
    // Root > Mid > Leaf, and Mid > Sibling; every one a receiver.
    root = make("Root", nullptr);
    // Leaf is made before Sibling, and the broadcast test expects them in that order.
    mid = make("Mid", root);
    leaf = make("Leaf", mid);
    sibling = make("Sibling", mid);
  }
  // The journal is destroyed before the world, so the static pointer must not outlive the test
  // body.
  void TearDown() override { CoreReceiver::journal = nullptr; }
  SceneObject* make(const char* name, SceneObject* parent) {
    SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->addComponent<CoreReceiver>();
    return g;
  }

  engine::World world;
  coretest::Journal journal;
  // Plain pointers to objects the world owns; they are usable as long as a test does not destroy
  // the objects.
  SceneObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *sibling = nullptr;
};

struct ArgumentCase {
  // Also becomes the last part of the test's name, so it must be unique in the list and made of
  // letters and digits.
  const char* name;
  const char* operation;
  std::any argument;
  const char* expected;
};

class CoreMessageArgument : public CoreMessage,
                            public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(CoreMessageArgument, ReachesTheRegisteredOperationWithItsArgument) {
  const ArgumentCase& c = GetParam();
  EXPECT_TRUE(leaf->sendByName(c.operation, c.argument));
  EXPECT_EQ(journal.str(), c.expected);
}

// Besides exact matches the cases cover conversions: 3.0f arrives as the int 3, the double 1.25 as
// a float, and "hi there", which std::any holds as a const char*, as a std::string.
INSTANTIATE_TEST_SUITE_P(
    Core, CoreMessageArgument,
    ::testing::Values(
        ArgumentCase{"None", "Ping", std::any(), "Leaf:Ping()"},
        ArgumentCase{"Int", "TakeDamage", std::any(5), "Leaf:TakeDamage(5)"},
        ArgumentCase{"FloatToInt", "TakeDamage", std::any(3.0f), "Leaf:TakeDamage(3)"},
        ArgumentCase{"Float", "SetSpeed", std::any(2.5f), "Leaf:SetSpeed(2.50)"},
        ArgumentCase{"DoubleToFloat", "SetSpeed", std::any(1.25), "Leaf:SetSpeed(1.25)"},
        ArgumentCase{"String", "Say", std::any(std::string("hello")), "Leaf:Say(hello)"},
        ArgumentCase{"Text", "Say", std::any("hi there"), "Leaf:Say(hi there)"},
        ArgumentCase{"Record", "Hit", std::any(CoreHit{12, "mine"}), "Leaf:Hit(12,mine)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain send stays on Mid, the upward send goes from Leaf through Mid to Root, and the broadcast
// covers Mid and what lies below it but not Root. The "|" entries separate the three.
TEST_F(CoreMessage, DirectionDecidesWhichObjectsReceive) {
  mid->sendByName("Ping");
  journal.add("|");
  leaf->sendByNameUpwards("Ping");
  journal.add("|");
  mid->broadcastMessage("Ping");
  EXPECT_EQ(journal.str(),
            "Mid:Ping() | Leaf:Ping() Mid:Ping() Root:Ping() | Mid:Ping() Leaf:Ping() "
            "Sibling:Ping()");
}

TEST_F(CoreMessage, EveryComponentWithTheOperationReceivesItDisabledOnesToo) {
  mid->addComponent<CoreOtherReceiver>();
  // Disabling stops the per-frame calls of a component but not messages by name, so the disabled
  // receiver still comes first in the journal.
  mid->getComponent<CoreReceiver>()->setEnabled(false);
  EXPECT_TRUE(mid->sendByName("Ping"));
  EXPECT_EQ(journal.str(), "Mid:Ping() Mid:Other.Ping()");
}

TEST_F(CoreMessage, MissingReceiverIsQuietUnlessOneIsRequired) {
  coretest::LogCapture log;
  SceneObject* bare = world.createObject("Bare");
  EXPECT_FALSE(bare->sendByName("Ping"));
  EXPECT_FALSE(leaf->sendByName("NoSuchOperation", 3));
  EXPECT_FALSE(bare->broadcastMessage("Ping"));
  EXPECT_TRUE(log.errors.empty());
  // The third argument asks for a receiver. The result is false as before, but now one error
  // naming the message and the object is logged.
  EXPECT_FALSE(bare->sendByName("Ping", {}, true));
  EXPECT_TRUE(log.oneErrorWith({"Ping", "/Bare"}));
}

TEST_F(CoreMessage, InactiveObjectsReceiveNone) {
  mid->setActive(false);
  EXPECT_FALSE(mid->sendByName("Ping"));
  // Leaf itself was not hidden; being below Mid is enough to make it deaf. The broadcast from Root
  // still returns true because Root received the message.
  EXPECT_FALSE(leaf->sendByName("Ping"));
  EXPECT_TRUE(root->broadcastMessage("Ping"));
  EXPECT_EQ(journal.str(), "Root:Ping()");
}

TEST_F(CoreMessage, FailingReceiverIsLoggedAndTheOthersStillReceive) {
  coretest::LogCapture log;
  // True means that receivers were found, not that they succeeded: Mid, Leaf and Sibling each
  // throw, which gives the three errors.
  EXPECT_TRUE(mid->broadcastMessage("Explode"));
  EXPECT_EQ(log.errors.size(), 3u);
  // EXPECT_EQ above does not stop the test, so this check keeps errors[0] from being read in an
  // empty vector.
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors[0].find("/Root/Mid:CoreReceiver"), std::string::npos);
  EXPECT_NE(log.errors[0].find("receiver broke"), std::string::npos);

  // An argument that cannot become the operation's parameter is a logged failure too.
  log.errors.clear();
  leaf->sendByName("TakeDamage", std::string("lots"));
  EXPECT_TRUE(log.oneErrorWith({"TakeDamage", "/Root/Mid/Leaf"}));
  // Covers the whole test: explode() writes nothing, and takeDamage() is not entered when its
  // argument cannot be converted.
  EXPECT_EQ(journal.str(), "");
}

}  // namespace
