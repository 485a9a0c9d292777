/*
 * Pins down how Event calls its listeners and how EventBinder manages subscriptions on their
 * behalf. The Event tests fix the calling order, the handling of duplicates, and what happens when
 * a listener changes the list during a call. The EventBinder tests fix that bindings can be
 * switched off and on, made while disabled, and dropped by UnbindAll or destruction. The small
 * receivers at the top write to a log or count their calls, so order and number can be compared.
 */
#include "tools/Event.h"
#include "tools/EventBinder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel::Tools;

namespace
{
struct Recorder
{
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    // Needed only by the methods that change the event while it is calling them; the other
    // listeners leave it null.
    Event<int>* Target = nullptr;

    void OnValue(int value) { Log->push_back(Name + ":" + std::to_string(value)); }
    void OnOther(int value) { Log->push_back(Name + "-other:" + std::to_string(value)); }
    void RemoveSelf(int value)
    {
        Log->push_back(Name + ":" + std::to_string(value));
        Target->RemoveListener(this, &Recorder::RemoveSelf);
    }
    void AddDuringCall(int)
    {
        Log->push_back(Name + ":add");
        Target->AddListener(this, &Recorder::OnOther);
    }
};

struct Pair
{
    int Count = 0;
    int LastNew = 0, LastOld = 0;
    void OnChanged(int newValue, int oldValue)
    {
        ++Count;
        LastNew = newValue;
        LastOld = oldValue;
    }
    void OnPing() { ++Count; }
};

struct Mutating
{
    int Seen = 0;
    // Takes the vector by value and empties it, so a listener sharing its copy with the next one
    // would show up as a count that is too low.
    void Take(std::vector<int> values)
    {
        Seen += static_cast<int>(values.size());
        values.clear();
    }
};
} // namespace

TEST(Event, InvokeWithoutListenersDoesNothing)
{
    Event<> e;
    e.Invoke();
    EXPECT_EQ(e.ToString(), "[Event, ListenerCount: 0, Types: ]");
}

TEST(Event, ListenersRunNewestFirst)
{
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Event<int> e;
    e.AddListener(&a, &Recorder::OnValue);
    e.AddListener(&b, &Recorder::OnValue);
    e.AddListener(&c, &Recorder::OnValue);
    e.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"c:7", "b:7", "a:7"}));
}

TEST(Event, DuplicatesRunTwiceAndRemoveOldestFirst)
{
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.AddListener(&a, &Recorder::OnValue);
    e.AddListener(&b, &Recorder::OnValue);
    e.AddListener(&a, &Recorder::OnValue);
    e.Invoke(1);
    EXPECT_EQ(log.size(), 3u);

    // Callbacks compare by receiver and method: a different method or receiver is not equal.
    EXPECT_FALSE(e.RemoveListener(&a, &Recorder::OnOther));
    EXPECT_TRUE(e.RemoveListener(&a, &Recorder::OnValue));
    log.clear();
    e.Invoke(2);
    // The older copy of a went, so the order is a (newest), then b.
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
    // A Callback built separately from the same receiver and method matches the stored one. It
    // takes the last copy of a, so the next removal finds nothing and returns false.
    EXPECT_TRUE(e.RemoveListener(Callback<int>(&a, &Recorder::OnValue)));
    EXPECT_FALSE(e.RemoveListener(&a, &Recorder::OnValue));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, ListenerRemovingItselfKeepsTheOthers)
{
    std::vector<std::string> log;
    Event<int> e;
    // Declared after the event because self keeps its address.
    Recorder first{&log, "first"}, self{&log, "self", &e}, last{&log, "last"};
    e.AddListener(&first, &Recorder::OnValue);
    e.AddListener(&self, &Recorder::RemoveSelf);
    e.AddListener(&last, &Recorder::OnValue);
    // The newest runs first, so self removes itself in the middle of the call, with first still to
    // come. That one must be neither skipped nor called twice.
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"last:3", "self:3", "first:3"}));
    log.clear();
    e.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"last:4", "first:4"}));
}

TEST(Event, ListenerAddedDuringInvokeWaitsForTheNextCall)
{
    std::vector<std::string> log;
    Event<int> e;
    Recorder adder{&log, "adder", &e};
    e.AddListener(&adder, &Recorder::AddDuringCall);
    e.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"adder:add"}));
    log.clear();
    // Without this the second call would run AddDuringCall again and log another "adder:add" line.
    e.RemoveListener(&adder, &Recorder::AddDuringCall);
    e.Invoke(6);
    EXPECT_EQ(log, (std::vector<std::string>{"adder-other:6"}));
}

TEST(Event, RecordsArePassedByValueToEachListener)
{
    Mutating a, b;
    Event<std::vector<int>> e;
    e.AddListener(&a, &Mutating::Take);
    e.AddListener(&b, &Mutating::Take);
    // b runs first and clears its vector, yet a still counts three values.
    e.Invoke({1, 2, 3});
    EXPECT_EQ(a.Seen, 3);
    EXPECT_EQ(b.Seen, 3);
}

TEST(Event, ToStringNamesArgumentTypes)
{
    Pair p;
    Event<int, int> two;
    two.AddListener(&p, &Pair::OnChanged);
    EXPECT_EQ(two.ToString(), "[Event, ListenerCount: 1, Types: int, int]");
    Event<std::string> one;
    // The type is named without its namespace or template arguments.
    EXPECT_EQ(one.ToString(), "[Event, ListenerCount: 0, Types: basic_string]");
}

TEST(EventBinder, DisableEnableIsIdempotent)
{
    Pair p;
    Event<int, int> changed;
    Event<> ping;
    EventBinder binder;
    binder.Bind(changed, &p, &Pair::OnChanged);
    binder.Bind(ping, &p, &Pair::OnPing);
    binder.Disable();
    // The repeated call must change nothing, and the second Enable below must not subscribe again,
    // which would make the counts 2.
    binder.Disable();
    EXPECT_EQ(changed.ListenerCount(), 0u);
    binder.Enable();
    binder.Enable();
    EXPECT_EQ(changed.ListenerCount(), 1u);
    EXPECT_EQ(ping.ListenerCount(), 1u);
    changed.Invoke(9, 4);
    EXPECT_EQ(p.LastNew, 9);
    EXPECT_EQ(p.LastOld, 4);
    EXPECT_EQ(binder.ToString(), "[EventBinder, Disabled: False]");
}

TEST(EventBinder, BindWhileDisabledSubscribesOnEnable)
{
    Pair p;
    Event<> ping;
    EventBinder binder;
    binder.Disable();
    binder.Bind(ping, &p, &Pair::OnPing);
    EXPECT_EQ(ping.ListenerCount(), 0u);
    binder.Enable();
    EXPECT_EQ(ping.ListenerCount(), 1u);
}

TEST(EventBinder, UnbindAllKeepsDisabledStateAndOtherListeners)
{
    Pair mine, other;
    Event<> ping;
    // Added directly to the event, not through the binder, so neither Disable nor UnbindAll may
    // touch it.
    ping.AddListener(&other, &Pair::OnPing);
    EventBinder binder;
    binder.Bind(ping, &mine, &Pair::OnPing);
    binder.Disable();
    binder.UnbindAll();
    EXPECT_EQ(ping.ListenerCount(), 1u);
    // Dropping the bindings does not enable the binder again.
    EXPECT_TRUE(binder.IsDisabled);
    EXPECT_EQ(binder.BindingCount(), 0u);
    EXPECT_EQ(binder.ToString(), "[EventBinder, Disabled: True]");
}

TEST(EventBinder, DestructionDetachesFromLongerLivedEvents)
{
    Pair p;
    // Declared outside the inner block so that it outlives the binder, whose destruction has to
    // remove the listener from it.
    Event<> ping;
    {
        EventBinder binder;
        binder.Bind(ping, &p, &Pair::OnPing);
        EXPECT_EQ(ping.ListenerCount(), 1u);
    }
    EXPECT_EQ(ping.ListenerCount(), 0u);
    ping.Invoke();
    EXPECT_EQ(p.Count, 0);
}
