#pragma once

// A component's links to other objects (the editor's references), declared once:
//
//     struct References
//     {
//         Engine::Handle<Engine::Button> CloseButton;
//         Engine::Handle<Engine::Text> HintText;
//         void ForEach(Kestrum::ReferenceFields& field)
//         {
//             field("CloseButton", CloseButton);
//             field("HintText", HintText, Kestrum::Optional);
//         }
//     };
//     void ForEachReference(Kestrum::ReferenceFields& field) override { field(_refs); }
//     void OnCloned(const Engine::CloneMap& map) override { Kestrum::RemapReferences(*this, map); }
//
// That one list serves every use: a copy of a template remaps each link onto its own objects
// (RemapReferences), the template check names each required link left unset
// (MissingReferences), and a test walks every link of a copy (ReferenceVisitor). A field is a
// handle, a raw pointer or a factory (a service outside the tree: checked only), a list of
// handles (required: not empty, every entry set), or a nested struct with its own ForEach.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Kestrum
{

enum ReferenceNeed
{
    Required,
    Optional,
};

// One link as a visitor sees it, whatever the type it points to.
class ReferenceSlot
{
public:
    virtual ~ReferenceSlot() = default;
    // The engine object linked (even when destroyed; compare only), or nullptr.
    virtual const Engine::Object* Target() const = 0;
    // Present: set and, for an engine object, not destroyed.
    virtual bool IsSet() const = 0;
    // Points the link at the copy of its target (targets outside the template stay).
    virtual void Remap(const Engine::CloneMap& map) = 0;
};

class ReferenceVisitor
{
public:
    virtual ~ReferenceVisitor() = default;
    // name is the field's ("Hearts[]" for an entry of a list).
    virtual void Link(const char* name, ReferenceSlot& slot, ReferenceNeed need) = 0;
    // A list of links, before its entries.
    virtual void List(const char* name, std::size_t count, ReferenceNeed need)
    {
        (void)name;
        (void)count;
        (void)need;
    }
    // A condition between links that the template must meet; what names it when broken.
    virtual void Rule(bool holds, const char* what)
    {
        (void)holds;
        (void)what;
    }
};

// What a References struct's ForEach is given: call it once per field.
class ReferenceFields
{
public:
    explicit ReferenceFields(ReferenceVisitor& visitor) : _visitor(visitor) {}

    template <typename T>
    void operator()(const char* name, Engine::Handle<T>& link, ReferenceNeed need = Required)
    {
        HandleSlot<T> slot(link);
        _visitor.Link(name, slot, need);
    }

    // A service outside the object tree, set when the template is built (checked, never remapped;
    // the type may be incomplete).
    template <typename T> void operator()(const char* name, T*& service, ReferenceNeed need = Required)
    {
        ServiceSlot slot(service != nullptr);
        _visitor.Link(name, slot, need);
    }

    template <typename T>
    void operator()(const char* name, std::vector<Engine::Handle<T>>& links, ReferenceNeed need = Required)
    {
        List(name, links.data(), links.size(), need);
    }

    template <typename T, std::size_t N>
    void operator()(const char* name, std::array<Engine::Handle<T>, N>& links, ReferenceNeed need = Required)
    {
        List(name, links.data(), N, need);
    }

    // A factory set when the template is built (checked only).
    template <typename TSignature>
    void operator()(const char* name, std::function<TSignature>& factory, ReferenceNeed need = Required)
    {
        ServiceSlot slot(static_cast<bool>(factory));
        _visitor.Link(name, slot, need);
    }

    // A nested struct of references (its fields keep their own names).
    template <typename TStruct> void operator()(TStruct& nested) { nested.ForEach(*this); }

    void Rule(bool holds, const char* what) { _visitor.Rule(holds, what); }

private:
    template <typename T> class HandleSlot final : public ReferenceSlot
    {
    public:
        explicit HandleSlot(Engine::Handle<T>& link) : _link(link) {}
        const Engine::Object* Target() const override { return _link.Target(); }
        bool IsSet() const override { return static_cast<bool>(_link); }
        void Remap(const Engine::CloneMap& map) override { _link = map.Map(_link); }

    private:
        Engine::Handle<T>& _link;
    };

    class ServiceSlot final : public ReferenceSlot
    {
    public:
        explicit ServiceSlot(bool set) : _set(set) {}
        const Engine::Object* Target() const override { return nullptr; }
        bool IsSet() const override { return _set; }
        void Remap(const Engine::CloneMap& map) override { (void)map; }

    private:
        bool _set;
    };

    template <typename T>
    void List(const char* name, Engine::Handle<T>* links, std::size_t count, ReferenceNeed need)
    {
        _visitor.List(name, count, need);
        const std::string entry = std::string(name) + "[]";
        for (std::size_t i = 0; i < count; ++i)
        {
            (*this)(entry.c_str(), links[i], need);
        }
    }

    ReferenceVisitor& _visitor;
};

// A component whose links to other objects are set when its template is built.
class IRequiredReferences
{
public:
    virtual ~IRequiredReferences() = default;

    // The one list of the component's links (see the top of this file).
    virtual void ForEachReference(ReferenceFields& field) = 0;

    // Visits every link; the visitor may read but not change them.
    void VisitReferences(ReferenceVisitor& visitor) const;
    // Appends the name of every required link that is not set, so a test can make each
    // template and list what its builder forgot.
    void MissingReferences(std::vector<std::string>& missing) const;
};

// Points every link of a copy at the copy's own objects (a component's OnCloned).
void RemapReferences(IRequiredReferences& component, const Engine::CloneMap& map);

} // namespace Kestrum
