/*
 * Exercises a static event table that maps an event name to listeners in the order they were
 * added, with a separate table for each list of argument types. The fixture's small listeners
 * append their names to one shared vector, so the contents of that vector show who ran and in what
 * order. Tests add listeners, dispatch, then compare the vector. The table outlives each test, so
 * teardown has to empty it.
 */
#include "core/EventDispacher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventName.h"

namespace {

// Records the order in which listeners ran.
struct Listener {
    // Points at the fixture's vector, which is declared before the listeners and so is built
    // before them and destroyed after them.
    std::vector<std::string>* log;
    std::string name;
    void OnEvent() { log->push_back(name); }
};

class EventDispacherTest : public ::testing::Test {
protected:
    // The table is shared by the whole process, and its handlers hold pointers to this fixture's
    // listeners. Without this step a later test could call into a destroyed fixture.
    void TearDown() override { EventDispacher::RemoveAllListeners(); }

    // Builds a new callback on each call. Removal with such a fresh value works because callbacks
    // bound to the same object and method compare equal.
    Callback<> Handler(Listener& listener) {
        return Callback<>::Bind(&listener, &Listener::OnEvent);
    }

    std::vector<std::string> ran;
    Listener a{&ran, "a"}, b{&ran, "b"}, c{&ran, "c"};
    const std::string_view event = EventName::On_Skin_Changed;
};

}  // namespace

TEST_F(EventDispacherTest, DispatchCallsListenersInRegistrationOrder) {
    EventDispacher::AddListener(event, Handler(b));
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::AddListener(event, Handler(b));
    EventDispacher::Dispatch(event);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(EventName::On_Skin_Changed, "On_Skin_Changed");
}

TEST_F(EventDispacherTest, NamesAreComparedExactly) {
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::Dispatch("on_skin_changed");
    EventDispacher::Dispatch("On_Skin_Changed ");
    EventDispacher::Dispatch("Nobody listens");
    EXPECT_TRUE(ran.empty());
}

TEST_F(EventDispacherTest, RemoveTakesTheLastEqualRegistration) {
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::AddListener(event, Handler(b));
    EventDispacher::AddListener(event, Handler(a));
    // A handler made anew for the same object and operation removes it.
    EventDispacher::RemoveListener(event, Handler(a));
    EventDispacher::Dispatch(event);
    // The first registration of a survives. Had the earliest match been removed, the order would
    // be b, a.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispacherTest, EntryGoesWhenItsLastListenerIsRemoved) {
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::RemoveListener(event, Handler(a));
    // One of two equal registrations is still there, so the name must still count as having
    // listeners.
    EXPECT_TRUE(EventDispacher::HasListeners(event));
    EventDispacher::RemoveListener(event, Handler(a));
    EXPECT_FALSE(EventDispacher::HasListeners(event));
    // Unknown names and handlers never added are ignored.
    EventDispacher::RemoveListener(event, Handler(a));
    EventDispacher::RemoveListener("unknown", Handler(b));
    EventDispacher::AddListener(event, Handler(c));
    EventDispacher::RemoveListener(event, Handler(b));
    EventDispacher::Dispatch(event);
    EXPECT_EQ(ran, (std::vector<std::string>{"c"}));
}

TEST_F(EventDispacherTest, ListenersMayChangeTheTableWhileBeingCalled) {
    Callback<> late = Handler(c);
    Callback<> selfRemoving;
    // The lambda captures the variable it is assigned to, so that variable is declared first and
    // must outlive each dispatch that can call it.
    selfRemoving = [&] {
        ran.push_back("self");
        EventDispacher::RemoveListener(event, selfRemoving);
        EventDispacher::RemoveListener(event, Handler(b));
        EventDispacher::AddListener(event, late);
    };
    EventDispacher::AddListener(event, selfRemoving);
    EventDispacher::AddListener(event, Handler(b));

    // Changes made during a dispatch apply from the next one on.
    EventDispacher::Dispatch(event);
    // b still runs although it was removed before its turn, and c, added meanwhile, does not run
    // yet.
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "b"}));
    ran.clear();
    EventDispacher::Dispatch(event);
    EXPECT_EQ(ran, (std::vector<std::string>{"c"}));
}

TEST_F(EventDispacherTest, ArgumentTablesAreSeparateFromEachOther) {
    std::vector<std::string> seen;
    Callback<int> one = [&](int v) { seen.push_back("int " + std::to_string(v)); };
    Callback<std::string> text = [&](std::string v) { seen.push_back("text " + v); };
    Callback<int, float> two = [&](int v, float f) {
        seen.push_back("pair " + std::to_string(v) + " " + std::to_string(static_cast<int>(f)));
    };
    EventDispacher::AddListener(event, Handler(a));
    EventDispacher::AddListener(event, one);
    EventDispacher::AddListener(event, text);
    EventDispacher::AddListener(event, two);

    EventDispacher::Dispatch(event, 3);
    EventDispacher::Dispatch(event, std::string("hat"));
    EventDispacher::Dispatch(event, 4, 2.0f);
    // A listener without arguments isn't reached by dispatches that carry some, even under the
    // same name.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"int 3", "text hat", "pair 4 2"}));

    EventDispacher::RemoveListener(event, one);
    EventDispacher::RemoveListener(event, two);
    EventDispacher::RemoveListener(event, text);
    seen.clear();
    EventDispacher::Dispatch(event, 3);
    EventDispacher::Dispatch(event, 4, 2.0f);
    EventDispacher::Dispatch(event);
    EXPECT_TRUE(seen.empty());
    // Only the dispatch without arguments finds a listener, since the three tables with arguments
    // are now empty.
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}
