/*
 * Checks templates from JSON to live objects: includes and their overrides, references, injection
 * and error texts. Tests write files into the scratch folder, load a template through Assets and
 * instantiate it into a scene or under a parent. Most mistakes surface while loading, but a
 * reference to an object that lacks the wanted component surfaces while instantiating. The
 * component types are registered in SetUp because a template that names an unregistered type fails
 * to load.
 */
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestFixture.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/di/Inject.h"
#include "engine/di/Injector.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// A plain struct inside a component, used to check that references are also resolved one level
// down and not just in the component's direct fields.
struct Link {
    Ref<SceneObject> object;
    float weight = 1;
    static void DescribeFields(Fields<Link>& fields) {
        fields.Add("object", &Link::object);
        fields.Add("weight", &Link::weight);
    }
};

class Probe : public Component {
public:
    static void DescribeFields(Fields<Probe>& fields) {
        fields.Add("speed", &Probe::speed);
        fields.Add("label", &Probe::label);
        fields.Add("count", &Probe::count);
        fields.Add("target", &Probe::target);
        fields.Add("partner", &Probe::partner);
        fields.Add("targets", &Probe::targets);
        fields.Add("link", &Probe::link);
    }

    float speed = 1;
    std::string label = "none";
    int count = 0;
    Ref<SceneObject> target;
    // Content writes a path to an object here as well, but the reference resolves to the Probe on
    // that object and fails if there is none.
    Ref<Probe> partner;
    std::vector<Ref<SceneObject>> targets;
    Link link;
};

// Has no DescribeFields, so it also shows that a component without fields can be registered.
class Marker : public Component {};

struct Service {
    int value = 42;
};

// Records what it saw when it was created.
class Watcher : public Component {
public:
    static void DescribeFields(Fields<Watcher>& fields) { fields.Add("target", &Watcher::target); }

    Ref<SceneObject> target;
    int created = 0;
    // Kept as a pointer so that the test can tell by address that the injector's own service
    // arrived.
    const Service* seenService = nullptr;
    std::string seenTarget;

protected:
    // Copies the injected service and the target's name at this very moment. If injection or
    // reference resolution ran later, the copies would stay empty even though the fields were
    // filled in the end.
    void OnCreated() override {
        ++created;
        seenService = _service.Get();
        seenTarget = target ? target->GetName() : "";
    }

private:
    Inject<Service> _service;
};

class ServiceInjector : public Injector {
public:
    // Answers a batch of requests by writing the service's address into the slot of each one. A
    // key other than Service throws, so an unexpected request cannot pass with its slot unfilled.
    void Resolve(std::span<const InjectRequest> requests, std::string_view requester) override {
        for (const InjectRequest& request : requests) {
            if (request.key != GetTypeKey<Service>())
                throw InvalidOperationError(std::string(requester) + " asked for an unknown service");
            *request.slot = &service;
        }
    }

    Service service;
};

class TemplateTests : public ContentTest {
protected:
    void SetUp() override {
        GetTypes().RegisterComponent<Probe>("Probe");
        GetTypes().RegisterComponent<Marker>("Marker");
        GetTypes().RegisterComponent<Watcher>("Watcher");
        scene = &application.Get().GetScenes().CreateScene("Test");
    }

    SceneObject& Make(std::string_view path) { return Instantiate(*GetAssets().LoadNow<Template>(path), *scene); }

    // Throws when the path leads nowhere, so callers can use the result without a null check and a
    // failing test names the path.
    static SceneObject& Child(const SceneObject& object, std::string_view path) {
        SceneObject* child = object.FindChild(path);
        if (!child) throw InvalidOperationError("no child " + std::string(path));
        return *child;
    }

    // Writes a base template and one that includes it, shared by two tests. Play repeats the Probe
    // and the child Label to override them, and adds a Marker and the child Badge.
    void WriteButtons() {
        // Paths start at this file's root: "Label" is the child below, and the "." inside Label
        // means Button, not Label.
        Write("templates/button.json", R"({
            "name": "Button", "position": [1, 2, 3], "layer": 5,
            "components": [{"type": "Probe", "speed": 2, "label": "base", "target": "Label"}],
            "children": [
                {"name": "Label", "components": [{"type": "Probe", "label": "text", "partner": "."}]},
                {"name": "Icon", "scale": [2, 2, 2]}
            ]})");
        // Badge refers to Icon, which exists only through the include, so references must be
        // resolved against the merged tree.
        Write("templates/play.json", R"({
            "name": "Play", "include": "templates/button", "position": [9, 9, 9],
            "components": [{"type": "Probe", "label": "play"}, {"type": "Marker"}],
            "children": [
                {"name": "Label", "active": false, "components": [{"type": "Probe", "count": 3}]},
                {"name": "Badge", "components": [{"type": "Probe", "target": "Icon"}]}
            ]})");
    }

    Scene* scene = nullptr;
};

// Keeps the order of the children, so comparisons check the sequence as well as the names.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (auto& child : object.GetChildren()) names.push_back(child->GetName());
    return names;
}

TEST_F(TemplateTests, AnIncludingObjectOverridesKeysFieldsComponentsAndChildren) {
    WriteButtons();
    SceneObject& play = Make("templates/play");

    EXPECT_EQ(play.GetName(), "Play");
    EXPECT_EQ(play.GetTransform().GetLocalPosition(), glm::vec3(9, 9, 9));
    // Play gives no layer, so the 5 comes from the included button.
    EXPECT_EQ(play.GetLayer(), 5);
    Probe* probe = play.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The two Probe entries merge field by field: speed 2 comes from the button and the label from
    // Play.
    EXPECT_FLOAT_EQ(probe->speed, 2);
    EXPECT_EQ(probe->label, "play");
    EXPECT_EQ(probe->target.Get(), &Child(play, "Label"));
    // The merged Probe plus the added Marker make two. Appending the including file's Probe
    // instead of merging it would give three.
    ASSERT_EQ(play.GetAllComponents().size(), 2u);
    EXPECT_NE(play.GetComponent<Marker>(), nullptr);

    // Included children come first in their own order, and Label keeps its place when overridden.
    // Badge is new and goes to the end.
    EXPECT_EQ(ChildNames(play), (std::vector<std::string>{"Label", "Icon", "Badge"}));
    SceneObject& label = Child(play, "Label");
    EXPECT_FALSE(label.IsActiveSelf());
    ASSERT_EQ(label.GetAllComponents().size(), 1u);
    EXPECT_EQ(label.GetComponent<Probe>()->label, "text");
    EXPECT_EQ(label.GetComponent<Probe>()->count, 3);
    // The "." was written in the button file, whose root is now Play, so the partner is Play's
    // Probe.
    EXPECT_EQ(label.GetComponent<Probe>()->partner.Get(), probe);
    EXPECT_EQ(Child(play, "Icon").GetTransform().GetLocalScale(), glm::vec3(2));
    EXPECT_EQ(Child(play, "Badge").GetComponent<Probe>()->target.Get(), &Child(play, "Icon"));
}

TEST_F(TemplateTests, NestedIncludesKeepEachFilesReferencesWhereverTheyAreIncluded) {
    WriteButtons();
    // The first child has no name of its own and takes "Play" from the template it includes. Its
    // Badge entry changes a child two files deep, overriding just the label.
    Write("templates/menu.json", R"({
        "name": "Menu",
        "children": [
            {"include": "templates/play",
             "children": [{"name": "Badge", "components": [{"type": "Probe", "label": "deep"}]}]},
            {"name": "Quit", "include": "templates/button"},
            {"name": "Footer", "components": [{"type": "Probe", "target": "Quit/Icon"}]}
        ]})");
    SceneObject& menu = Make("templates/menu");

    EXPECT_EQ(ChildNames(menu), (std::vector<std::string>{"Play", "Quit", "Footer"}));
    Probe* badge = Child(menu, "Play/Badge").GetComponent<Probe>();
    EXPECT_EQ(badge->label, "deep");
    // The target "Icon" was written in the play file and still starts at that file's root,
    // although another file overrides Badge. Resolved from Menu, the path would find nothing,
    // since Menu has no direct child Icon.
    EXPECT_EQ(badge->target.Get(), &Child(menu, "Play/Icon"));
    EXPECT_EQ(Child(menu, "Quit").GetComponent<Probe>()->target.Get(), &Child(menu, "Quit/Label"));
    EXPECT_EQ(Child(menu, "Quit/Label").GetComponent<Probe>()->partner.Get(),
              Child(menu, "Quit").GetComponent<Probe>());
    // This path was written in the menu file, so it starts at Menu and goes down through an
    // included object.
    EXPECT_EQ(Child(menu, "Footer").GetComponent<Probe>()->target.Get(), &Child(menu, "Quit/Icon"));
}

TEST_F(TemplateTests, AnIncludeCycleIsAnError) {
    // Loading a reaches b through a child, and b includes a again. The error belongs to the
    // include that closes the circle, so it names b's file and lists the whole chain.
    Write("templates/a.json", R"({"name": "A", "children": [{"name": "B", "include": "templates/b"}]})");
    Write("templates/b.json", R"({"name": "B", "include": "templates/a"})");
    Write("templates/self.json", R"({"name": "Self", "children": [{"include": "templates/self"}]})");

    EXPECT_EQ(GetContentError([&] { static_cast<void>(GetAssets().LoadNow<Template>("templates/a")); }),
              "content/templates/b.json: object 'B': include: the includes form a cycle: "
              "templates/a -> templates/b -> templates/a");
    // The child has no name yet when its include fails, so the error identifies it by its
    // position, children[0].
    EXPECT_EQ(GetContentError([&] { static_cast<void>(GetAssets().LoadNow<Template>("templates/self")); }),
              "content/templates/self.json: object 'Self/children[0]': include: the includes form a cycle: "
              "templates/self -> templates/self");
}

TEST_F(TemplateTests, ReferencesResolveToObjectsAndComponentsOfTheirOwnInstance) {
    Write("templates/panel.json", R"({
        "name": "Root",
        "components": [{"type": "Probe", "target": "Panel/Bar", "partner": "Panel", "targets": [".", "Panel", ""],
                        "link": {"object": "Panel/Bar", "weight": 2}}],
        "children": [{"name": "Panel", "components": [{"type": "Marker"}, {"type": "Probe"}],
                      "children": [{"name": "Bar"}]}]})");
    SceneObject& first = Make("templates/panel");
    // Both instances come from the same template. The loop compares addresses, so a reference that
    // pointed into the other instance or into the shared template would fail.
    SceneObject& second = Make("templates/panel");

    for (SceneObject* root : {&first, &second}) {
        Probe& probe = *root->GetComponent<Probe>();
        SceneObject& panel = Child(*root, "Panel");
        SceneObject& bar = Child(*root, "Panel/Bar");
        EXPECT_EQ(probe.target.Get(), &bar);
        // The path names Panel, and the reference picks its Probe even though a Marker comes first
        // on that object.
        EXPECT_EQ(probe.partner.Get(), panel.GetComponent<Probe>());
        ASSERT_EQ(probe.targets.size(), 3u);
        EXPECT_EQ(probe.targets[0].Get(), root);
        EXPECT_EQ(probe.targets[1].Get(), &panel);
        EXPECT_FALSE(probe.targets[2]);
        EXPECT_EQ(probe.link.object.Get(), &bar);
        EXPECT_FLOAT_EQ(probe.link.weight, 2);
    }
}

TEST_F(TemplateTests, OnCreatedRunsAfterInjectionAndBeforeInstantiateReturns) {
    ServiceInjector injector;
    // The injector has to be in place before instantiation, because the components of active
    // objects are injected and created inside that call.
    scene->SetInjector(&injector);
    Write("templates/watched.json", R"({
        "name": "Root", "components": [{"type": "Watcher", "target": "Child"}],
        "children": [{"name": "Child"},
                     {"name": "Sleeper", "active": false, "components": [{"type": "Watcher", "target": "."}]}]})");
    SceneObject& root = Make("templates/watched");

    Watcher& watcher = *root.GetComponent<Watcher>();
    EXPECT_EQ(watcher.created, 1);
    EXPECT_EQ(watcher.seenService, &injector.service);
    EXPECT_EQ(watcher.seenTarget, "Child");

    // An inactive object's components wait for their first activation.
    SceneObject& sleeper = Child(root, "Sleeper");
    Watcher& sleeping = *sleeper.GetComponent<Watcher>();
    EXPECT_EQ(sleeping.created, 0);
    // Activation creates the component at once, without a frame being run, and both the injected
    // service and the reference are ready by then.
    sleeper.SetActive(true);
    EXPECT_EQ(sleeping.created, 1);
    EXPECT_EQ(sleeping.seenService, &injector.service);
    // The "." written on Sleeper means the root of the file, so the name seen is "Root".
    EXPECT_EQ(sleeping.seenTarget, "Root");
    EXPECT_EQ(application.GetLog().GetErrorCount(), 0);
}

TEST_F(TemplateTests, InstantiatingUnderAParentAttachesTheRootThere) {
    Write("templates/leaf.json", R"({"components": [{"type": "Marker"}]})");
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& leaf = Instantiate(*GetAssets().LoadNow<Template>("templates/leaf"), &parent);
    // The file gives no name, so the root takes the file's own name.
    EXPECT_EQ(leaf.GetName(), "leaf");
    EXPECT_EQ(leaf.GetParent(), &parent);
    // No scene is passed in this form: the new object joins the scene of its parent.
    EXPECT_EQ(leaf.GetScene(), scene);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
}

TEST_F(TemplateTests, EachMistakeIsOneErrorNamingFileObjectAndField) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        const char* expected;
    };
    const std::string panel = R"({"name": "Root", "children": [{"name": "Panel", "components": [%]}]})";
    // Puts a component's JSON in place of the % in the panel text, working on a copy so that the
    // pattern can be used again for the next case.
    auto inPanel = [&](const std::string& component) {
        std::string text = panel;
        return text.replace(text.find('%'), 1, component);
    };
    // A case lists its files by name without folder or extension, and "t" is the one that gets
    // loaded. The error must blame the file where the mistake was written: a bad field in an
    // included template names base.json, while a bad override names t.json. In that override the
    // object is still called 'Base/Panel', because t gives no name and takes the included one.
    const Case cases[] = {
        {"wrong type",
         {{"t", inPanel(R"({"type": "Probe", "speed": "x"})")}},
         "content/templates/t.json: object 'Root/Panel': Probe.speed: expected a number, found \"x\""},
        {"unknown field",
         {{"t", inPanel(R"({"type": "Probe", "sped": 1})")}},
         "content/templates/t.json: object 'Root/Panel': Probe.sped: unknown field"},
        {"unknown component type",
         {{"t", inPanel(R"({"type": "Nope"})")}},
         "content/templates/t.json: object 'Root/Panel': components[0].type: unknown component type \"Nope\""},
        {"component without type",
         {{"t", inPanel(R"({"speed": 1})")}},
         "content/templates/t.json: object 'Root/Panel': components[0]: a component needs a \"type\""},
        {"reference to nothing",
         {{"t", inPanel(R"({"type": "Probe", "target": "Missing"})")}},
         "content/templates/t.json: object 'Root/Panel': Probe.target: no object at \"Missing\""},
        {"reference in a list to nothing",
         {{"t", inPanel(R"({"type": "Probe", "targets": [".", "Panel/Nope"]})")}},
         "content/templates/t.json: object 'Root/Panel': Probe.targets[1]: no object at \"Panel/Nope\""},
        {"reference of the wrong kind",
         {{"t", inPanel(R"({"type": "Probe", "target": 3})")}},
         "content/templates/t.json: object 'Root/Panel': Probe.target: expected a path of object names, such as "
         "\"Canvas/Panel\", found 3"},
        {"unknown object key",
         {{"t", R"({"name": "Root", "colour": 1})"}},
         "content/templates/t.json: object 'Root': colour: unknown key"},
        {"wrong position",
         {{"t", R"({"name": "Root", "position": [1]})"}},
         "content/templates/t.json: object 'Root': position: expected an array of 3 numbers, or {x, y, z}, found [1]"},
        {"child without a name",
         {{"t", R"({"name": "Root", "children": [{"layer": 1}]})"}},
         "content/templates/t.json: object 'Root/children[0]': name: an object needs a name"},
        {"missing include",
         {{"t", R"({"name": "Root", "include": "templates/none"})"}},
         "content/templates/t.json: object 'Root': include: there is no template \"templates/none\""},
        {"mistake in an included file",
         {{"base", R"({"name": "Base", "components": [{"type": "Probe", "count": 1.5}]})"},
          {"t", R"({"name": "Root", "include": "templates/base"})"}},
         "content/templates/base.json: object 'Base': Probe.count: expected a whole number, found 1.5"},
        {"override of an included file",
         {{"base", R"({"name": "Base", "children": [{"name": "Panel"}]})"},
          {"t", R"({"include": "templates/base", "children": [{"name": "Panel", "components": [{"type": "Probe",
                  "label": 1}]}]})"}},
         "content/templates/t.json: object 'Base/Panel': Probe.label: expected a string, found 1"},
        {"not an object", {{"t", "[]"}}, "content/templates/t.json: expected an object, found []"},
        {"missing file", {}, "content/templates/t.json: the file does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of an earlier case must not linger: the "missing file" case writes none and
        // depends on t.json being gone.
        std::filesystem::remove_all(folder.GetPath() / "templates");
        // Two cases use "base" with different contents, so a template held from one must not be
        // served to the other.
        GetAssets().Release("templates/base");
        for (auto& [name, text] : c.files) Write("templates/" + name + ".json", text);
        EXPECT_EQ(GetContentError([&] { static_cast<void>(GetAssets().LoadNow<Template>("templates/t")); }),
                  c.expected);
    }
}

TEST_F(TemplateTests, AComponentReferenceToAnObjectWithoutThatComponentFailsToInstantiate) {
    Write("templates/t.json", R"({"name": "Root", "components": [{"type": "Probe", "partner": "Panel"}],
                                  "children": [{"name": "Panel", "components": [{"type": "Marker"}]}]})");
    // Loading succeeds because the path "Panel" leads to an object. Whether that object has a
    // Probe is checked only when an instance is made, so the error comes from Instantiate.
    auto source = GetAssets().LoadNow<Template>("templates/t");
    EXPECT_EQ(GetContentError([&] { static_cast<void>(Instantiate(*source, *scene)); }),
              "content/templates/t.json: object 'Root': Probe.partner: the object \"Panel\" has no Probe");
    // A failed instantiation must not leave a partly built root in the scene.
    EXPECT_TRUE(scene->GetRoots().empty());
}

}  // namespace
}  // namespace Engine
