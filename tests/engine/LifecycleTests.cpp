/*
 * Pins down the order in which the engine calls components, and how objects are activated,
 * destroyed, arranged, copied and found. Recorder components write each callback into one shared
 * journal; the Lifecycle fixture empties it and compares what was added between two points. Some
 * callbacks run inside the call that causes them, such as AddComponent or SetActive, while others
 * wait for host.Step, so where a test takes the journal matters as much as its content. The later
 * tests use plain hosts and check transforms, cloning and lookup directly.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// One list for all recorders keeps calls from different components in their true order. It
// outlives each test, so the fixture has to clear it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Logs its tag with each callback, so one expected list can tell apart several components on the
// same or different objects.
class Recorder : public Component
{
public:
    explicit Recorder(std::string tag = "r") : Tag(std::move(tag)) {}
    std::string Tag;
    int Updates = 0;
    float LastDelta = 0.0f;

protected:
    void Awake() override { Journal().push_back(Tag + ".Awake"); }
    void OnEnable() override { Journal().push_back(Tag + ".OnEnable"); }
    void OnDisable() override { Journal().push_back(Tag + ".OnDisable"); }
    void Start() override { Journal().push_back(Tag + ".Start"); }
    void Update(float dt) override
    {
        // Counted and stored besides the journal line, since the line itself carries no frame
        // time.
        ++Updates;
        LastDelta = dt;
        Journal().push_back(Tag + ".Update");
    }
    void OnDestroy() override { Journal().push_back(Tag + ".OnDestroy"); }
};

using Lines = std::vector<std::string>;

// The host is a member, so each test gets a fresh world that exists before SetUp and the test body
// run.
class Lifecycle : public ::testing::Test
{
protected:
    // Lines may remain from a test that used recorders without taking them.
    void SetUp() override { Journal().clear(); }
    // Returns what was logged since the previous call and empties the journal, so each expectation
    // covers only the steps in between.
    Lines Take()
    {
        Lines lines = Journal();
        Journal().clear();
        return lines;
    }
    HeadlessHost host;
};
} // namespace

TEST_F(Lifecycle, CallsFollowTheFrameOrder)
{
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>("a");
    // Both calls have happened before any frame, inside AddComponent, because the object is
    // already active.
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));

    host.Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
    EXPECT_FLOAT_EQ(recorder->LastDelta, HeadlessHost::DEFAULT_DELTA);

    object->SetActive(false);
    host.Step();
    // OnDisable came from SetActive itself; the step that follows adds nothing, so inactive
    // components get no updates.
    EXPECT_EQ(Take(), (Lines{"a.OnDisable"}));

    object->SetActive(true);
    host.Step();
    // Start runs only once.
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Update"}));

    recorder->SetEnabled(false);
    host.Step();
    // Switching off the component alone gives the same sequence as switching off its object.
    EXPECT_EQ(Take(), (Lines{"a.OnDisable"}));

    recorder->SetEnabled(true);
    // Destruction is requested before the next frame, so the re-enabled component gets OnEnable
    // but no Update. The teardown still pairs it with OnDisable before OnDestroy.
    GameObject::Destroy(object);
    host.Step();
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectsAwakeWhenFirstActivated)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    child->AddComponent<Recorder>("c");
    // ActiveSelf is the object's own flag, still true here; ActiveInHierarchy also needs every
    // ancestor to be active.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    host.Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // Waking happens within SetActive on the parent and reaches the child, without a frame in
    // between.
    EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));

    // A component that never awoke is destroyed without OnDestroy.
    GameObject* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("s");
    GameObject::Destroy(sleeper);
    host.Step();
    // Only the first recorder appears: the sleeper was removed in this frame without a single
    // callback.
    EXPECT_EQ(Take(), (Lines{"c.Start", "c.Update"}));
}

TEST_F(Lifecycle, DestructionIsDeferredAndHandlesReadAbsent)
{
    GameObject* object = GameObject::Create("Doomed");
    GameObject* child = GameObject::Create("Child", object->GetTransform());
    auto* recorder = child->AddComponent<Recorder>("c");
    Handle<GameObject> objectHandle = object;
    Handle<Recorder> recorderHandle = recorder;
    // Lets the component start and update once, then drops those lines so that only the
    // destruction is left to see.
    host.Step();
    Take();

    GameObject::Destroy(object);
    // Absent at once, for the whole subtree, but nothing is freed or called yet.
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    EXPECT_TRUE(Take().empty());
    // The raw pointer stays readable until the next step carries out the destruction, although the
    // handles already read as empty.
    EXPECT_EQ(object->Name(), "Doomed");
    // Destroying twice is harmless.
    GameObject::Destroy(object);
    // This component was already doomed through its parent object; naming it again must not
    // produce a second set of callbacks.
    GameObject::Destroy(recorder);

    host.Step();
    // A destroyed component is no longer updated in the frame of its destruction.
    EXPECT_EQ(Take(), (Lines{"c.OnDisable", "c.OnDestroy"}));
    // The object has left the scene's root list as well, not just the handles.
    EXPECT_EQ(host.GetWorld().Scenes().ActiveScene()->RootCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject)
{
    GameObject* object = GameObject::Create("Keeper");
    auto* first = object->AddComponent<Recorder>("x");
    object->AddComponent<Recorder>("y");
    host.Step();
    Take();
    GameObject::Destroy(first);
    // The lookup passes over the doomed component although it has not been torn down yet.
    EXPECT_EQ(object->GetComponent<Recorder>()->Tag, "y");
    host.Step();
    // The update of y comes before the teardown of x, which shows that destruction is carried out
    // after the updates of a frame.
    EXPECT_EQ(Take(), (Lines{"y.Update", "x.OnDisable", "x.OnDestroy"}));
    EXPECT_EQ(object->ComponentCount(), 2u); // transform and y
    // A transform cannot be removed on its own, since its object depends on it; the request is
    // refused with an exception.
    EXPECT_THROW(GameObject::Destroy(object->GetTransform()), std::invalid_argument);
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartInTheNext)
{
    // Adds a component from inside Update, while the world is in the middle of updating
    // components.
    struct Spawner : Component
    {
        // Without the flag a new recorder would be added in every frame and the second list would
        // hold more lines.
        bool Done = false;
        void Update(float) override
        {
            if (!Done)
            {
                Done = true;
                GetGameObject()->AddComponent<Recorder>("late");
            }
        }
    };
    GameObject* object = GameObject::Create("Spawner");
    object->AddComponent<Spawner>();
    host.Step();
    // Awake and OnEnable run at once, even in mid-frame, but Start and Update wait for the next
    // step.
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
    host.Step();
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update"}));
}

TEST_F(Lifecycle, HierarchyActivationAndSiblingOrder)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->GetTransform());
    GameObject* b = GameObject::Create("B", root->GetTransform());
    GameObject* c = GameObject::Create("C", root->GetTransform());
    // Joins the child names in sibling order, so an arrangement can be checked as one short word.
    auto names = [&]
    {
        std::string s;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
        {
            s += root->Child(i)->Name();
        }
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(names(), "BCA");
    // The index is the place wanted after the move, and the others close up around it: A goes from
    // last to first and BCA becomes ABC again.
    a->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(names(), "ABC");
    c->GetTransform()->SetSiblingIndex(1);
    EXPECT_EQ(names(), "ACB");
    EXPECT_EQ(b->GetTransform()->SiblingIndex(), 2);
    EXPECT_EQ(root->GetTransform()->Find("C"), c->GetTransform());

    root->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    // The own flag of B was never cleared, so leaving the inactive root is enough to make it
    // active.
    b->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_EQ(b->Parent(), nullptr);
    // A is a child of the root, so this would close a loop in the hierarchy.
    EXPECT_THROW(root->GetTransform()->SetParent(a->GetTransform()), std::invalid_argument);
}

TEST(Transform, WorldAndLocalPlacementCompose)
{
    HeadlessHost host;
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({10, 5, 1});
    parent->GetTransform()->SetLocalRotation(90);
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0, 0.5f});

    // Local placement is scaled, then rotated, then moved: (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 7). Depth is simply 1 + 0.5.
    const Vector3 world = child->GetTransform()->Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 7, 1e-4);
    EXPECT_NEAR(world.z, 1.5f, 1e-6);
    EXPECT_NEAR(child->GetTransform()->Rotation(), 90, 1e-4);
    EXPECT_NEAR(child->GetTransform()->LossyScale().x, 2, 1e-4);

    child->GetTransform()->SetPosition({0, 0, 0});
    // The inverse path: (0, 0) less (10, 5) is (-10, -5), turned back by 90 degrees is (-5, 10),
    // and divided by 2 is (-2.5, 5).
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, -2.5f, 1e-4);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().y, 5.0f, 1e-4);

    // Re-parenting keeps the world placement unless told otherwise.
    child->GetTransform()->SetPosition({3, 4, 0});
    // With true the world placement is kept, so without a parent the local values equal the world
    // ones, including the 90 degrees taken from the old parent.
    child->GetTransform()->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->GetTransform()->LocalRotation(), 90, 1e-3);
    // With false the local values (3, 4) stay and the world position changes: scaled (6, 8),
    // turned (-8, 6), moved to (2, 11).
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->GetTransform()->Position().x, 10 - 8, 1e-3);

    // Moving only the parent must also refresh the child's world position, which has just been
    // read and may be cached.
    parent->GetTransform()->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(child->GetTransform()->Position().x, -8, 1e-3); // stale cache would keep 2
}

namespace
{
class Linked : public Component
{
public:
    Handle<Transform> Target;
    int Value = 0;

protected:
    // The map swaps a target inside the copied tree for its copy. A target outside the tree comes
    // back unchanged, as the test below relies on.
    void OnCloned(const CloneMap& map) override { Target = map.Map(Target); }
};
} // namespace

TEST(Instantiate, CopiesTheTreeAndRemapsInnerLinks)
{
    HeadlessHost host;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* prefab = GameObject::Create("Prefab");
    prefab->SetActive(false);
    GameObject* part = GameObject::Create("Part", prefab->GetTransform());
    part->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* link = prefab->AddComponent<Linked>();
    // This link points into the template and must follow the copy; the one set on the part points
    // outside and must not change.
    link->Target = part->GetTransform();
    link->Value = 7;
    auto* outer = part->AddComponent<Linked>();
    outer->Target = outside->GetTransform();

    GameObject* holder = GameObject::Create("Holder");
    // Instantiating through a component copies its whole object and returns the matching component
    // of the copy.
    Linked* copy = GameObject::Instantiate(*link, holder->GetTransform());
    GameObject* copyObject = copy->GetGameObject();
    EXPECT_NE(copyObject, prefab);
    EXPECT_EQ(copyObject->Parent(), holder);
    EXPECT_FALSE(copyObject->ActiveSelf()); // keeps the template's flag
    copyObject->SetActive(true);
    EXPECT_EQ(copy->Value, 7);
    ASSERT_EQ(copyObject->ChildCount(), 1u);
    // Comparing with the copy's own child catches a link that still points at the template's part.
    EXPECT_EQ(copy->Target.Get(), copyObject->Child(0)->GetTransform());
    EXPECT_EQ(copyObject->Child(0)->GetComponent<Linked>()->Target.Get(), outside->GetTransform());
    EXPECT_FLOAT_EQ(copyObject->Child(0)->GetTransform()->LocalPosition().y, 2);

    // A factory template builds its copies.
    GameObject* factoryTemplate = GameObject::Create("Factory");
    // With a factory set, Instantiate calls it with the new parent instead of copying, so the
    // result is named "Made" and not "Factory".
    factoryTemplate->SetFactory(
        [](Transform* parent)
        {
            GameObject* made = GameObject::Create("Made", parent);
            made->AddComponent<Linked>()->Value = 42;
            return made;
        });
    GameObject* made = GameObject::Instantiate(*factoryTemplate, holder->GetTransform());
    EXPECT_EQ(made->Name(), "Made");
    EXPECT_EQ(made->GetComponent<Linked>()->Value, 42);
}

TEST(Lookup, FindByNameAndPath)
{
    HeadlessHost host;
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->GetTransform());
    GameObject* buttons = GameObject::Create("Buttons", panel->GetTransform());
    GameObject* ok = GameObject::Create("Ok", buttons->GetTransform());
    ok->AddComponent<Recorder>("ok");
    // The path starts below the object it is called on, so "Root" is not part of it. One unknown
    // step in the middle makes the whole result null.
    EXPECT_EQ(root->GetTransform()->Find("Panel/Buttons/Ok"), ok->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("Panel/Nope/Ok"), nullptr);
    EXPECT_EQ(root->GetTransform()->Find(""), nullptr);
    // The static search needs only the name, however deep the object lies.
    EXPECT_EQ(GameObject::Find("Ok"), ok);
    EXPECT_EQ(panel->GetComponentInChildren<Recorder>()->Tag, "ok");
    // The upward search begins with the component's own object, so it finds itself here.
    EXPECT_EQ(ok->GetComponent<Recorder>()->GetComponentInParent<Recorder>()->Tag, "ok");
    // Switching off a parent hides "Ok" from the name search and the default component search,
    // although its own flag is still on. Passing true includes inactive objects.
    buttons->SetActive(false);
    EXPECT_EQ(GameObject::Find("Ok"), nullptr);
    EXPECT_EQ(panel->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(panel->GetComponentInChildren<Recorder>(true), nullptr);
}
