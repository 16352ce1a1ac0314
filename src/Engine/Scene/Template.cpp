/*
 * Turns YAML data into object trees under the template anchor and copies them into play.
 * FindTemplate keeps one handle per lower-case path and has TreeBuilder build the tree when that
 * handle is empty. TreeBuilder makes the objects and components first and reads fields afterwards;
 * a field that names an object or component comes back to it through Resolve. Instantiate copies
 * through a Cloner in a fixed order: Clone, then any placing, then Finish.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Core/Package.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/World.h"

namespace Engine {

/// Makes a template's objects first and reads their fields after, so that a reference may point anywhere.
class TreeBuilder final : private Links {
public:
    Object& Build(const Data& file, std::string_view fallbackName) {
        const Blueprint blueprint = Blueprint::Of(file);
        Object& root = World::Instance().TemplateAnchor().AddDormantChild({});
        try {
            Shape(root, blueprint);
            if (!file.Has("name"))
                root.SetName(std::string(fallbackName));
            // Resolve searches from m_holder, so it has to be set before the component's fields
            // are read.
            for (const auto& [component, fields] : m_unread) {
                m_holder = &component->Self();
                component->Type().Read(fields, *component, *this);
            }
        } catch (...) {
            // Takes the half-built tree off the template anchor before the error goes on to the
            // caller.
            root.Detach();
            throw;
        }
        Object::Wake({&root});
        return root;
    }

private:
    void Shape(Object& object, const Blueprint& blueprint) {
        // The parent's layer comes first so that an own "layer" key can replace it. Children are
        // shaped after the properties are set, so they start from the final layer.
        object.m_layer = object.m_parent->m_layer;
        for (const auto& [key, value] : blueprint.Properties)
            SetProperty(object, key, value);
        for (const auto& [typeName, node] : blueprint.Components) {
            const ComponentType* type = ComponentType::Find(typeName);
            if (!type)
                node.Fail("there is no component '{}'", typeName);
            std::vector<Data::Entry> fields = node.Entries();
            // The flag goes to AddDormant below, so it is taken out of the fields that the
            // component's type will read.
            std::erase_if(fields, [](const Data::Entry& field) { return field.first == "enabled"; });
            m_unread.emplace_back(&object.AddDormant(*type, node.Get("enabled", true)),
                                  node.WithEntries(std::move(fields)));
        }
        for (const Blueprint& child : blueprint.Children)
            Shape(object.AddDormantChild("Object"), child);
    }

    // Any key not tested for ends up as the scale, so a new property needs its own branch above
    // the last one.
    static void SetProperty(Object& object, std::string_view key, const Data& value) {
        if (key == "name")
            object.SetName(value.Text());
        else if (key == "tag")
            object.SetTag(value.Text());
        else if (key == "layer")
            object.SetLayer(value.As<int>());
        else if (key == "active")
            object.m_active = value.As<bool>();
        else if (key == "position")
            object.SetLocalPosition(value.As<Vec3>());
        else if (key == "rotation")
            object.SetLocalEuler(value.As<Vec3>());
        else
            object.SetLocalScale(value.As<Vec3>());
    }

    // The order decides which object wins: Find on the object itself, then the subtree of each
    // child in turn, and its own name last, so a path may also begin with the name of the object
    // it starts from.
    static Ref<Object> Step(Object& from, const std::string& name) {
        if (name == ".")
            return from;
        if (name == "..")
            return from.Parent();
        if (Ref<Object> child = from.Find(name))
            return child;
        for (const auto& child : from.m_children) {
            if (Ref<Object> found = child->FindBelow(name))
                return found;
        }
        return from.Name() == name ? &from : nullptr;
    }

    // The whole path is tried from the holder, then from its parent, and so on upwards. If
    // "Gun/Muzzle" finds a Gun without a Muzzle at one level, that level fails as a whole and the
    // next one up starts again with "Gun".
    Ref<Object> FindNearest(const std::vector<std::string>& names) const {
        for (Ref<Object> start = m_holder; start; start = start->Parent()) {
            Ref<Object> found = start;
            for (auto name = names.begin(); found && name != names.end(); ++name)
                found = Step(*found, *name);
            if (found)
                return found;
        }
        return nullptr;
    }

    // The object itself is offered before its components, and the first component accepted wins,
    // so with two of the same type a path means the earlier one.
    Tracked& Resolve(const Data& path, Test accepts, std::string_view typeName) const override {
        const Ref<Object> object = FindNearest(Split(path.Text(), '/'));
        if (!object)
            path.Fail("there is no object '{}'", path.Text());
        if (accepts(*object))
            return *object;
        for (const auto& component : object->Components()) {
            if (accepts(*component))
                return *component;
        }
        path.Fail("'{}' has no {}", path.Text(), typeName);
    }

    std::vector<std::pair<Component*, Data>> m_unread;
    Object* m_holder = nullptr;  // of the component whose fields are being read
};

Ref<Object> FindTemplate(std::string_view path) {
    // The entry is made even when no file exists or the build throws; it then stays empty and the
    // next call tries again. It also empties when the template is destroyed, as World::LoadScene
    // does with a scene, so a later load reads the file anew.
    Ref<Object>& known = World::Instance().Templates[ToLower(path)];
    // The fallback name is what follows the last slash. Without a slash, rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole path.
    if (!known && Package::Exists(path))
        known = TreeBuilder().Build(Data::Load(path), path.substr(path.rfind('/') + 1));
    return known;
}

Object& LoadTemplate(std::string_view path) {
    const Ref<Object> found = FindTemplate(path);
    if (!found)
        throw Failure("There is no template '{}'", path);
    return *found;
}

Object& ParseTemplate(std::string_view yaml, std::string fileName) {
    return BuildTemplate(Data::Parse(yaml, fileName), fileName);
}

Object& BuildTemplate(const Data& node, const std::string& name) {
    return TreeBuilder().Build(node, name);
}

Ref<Object> Instantiate(const Object& original, Ref<Object> parent) {
    Cloner cloner;
    Object& copy = cloner.Clone(original, parent ? *parent : World::Instance().SceneAnchor());
    cloner.Finish();
    return copy;
}

Ref<Object> Instantiate(std::string_view templatePath, Ref<Object> parent) {
    return Instantiate(LoadTemplate(templatePath), std::move(parent));
}

Ref<Object> Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    Cloner cloner;
    Object& copy = cloner.Clone(original, parent ? *parent : World::Instance().SceneAnchor());
    // The position is given in world space, so it is converted when there is a parent. Both calls
    // stand before Finish because creation hooks must already see the final place.
    copy.PlaceByLayout(parent ? parent->ToLocal(position) : position);
    copy.SetRotation(rotation);
    cloner.Finish();
    return copy;
}

Template Template::FromData(const Data& node) {
    // Empty text is accepted and gives a Template that tests false. Only existence is checked; as
    // nothing is loaded here, two templates can name each other without an endless load.
    if (!node.Text().empty() && !Package::Exists(node.Text()))
        node.Fail("there is no template '{}'", node.Text());
    return Template(node.Text());
}

}  // namespace Engine
