/*
 * Runs a component's single list of links through one of two visitors: one gathers the names of
 * required links left unset and of broken rules, the other repoints links after a copy.
 * ReferenceFields wraps each field in a slot, so neither visitor needs to know the field's type.
 * Found names are appended to the caller's vector, which is not cleared first.
 */
#include "framework/IRequiredReferences.h"

namespace Kestrum
{

namespace
{

class MissingCollector final : public ReferenceVisitor
{
public:
    explicit MissingCollector(std::vector<std::string>& missing) : _missing(missing) {}

    void Link(const char* name, ReferenceSlot& slot, ReferenceNeed need) override
    {
        if (need == Required && !slot.IsSet())
        {
            _missing.emplace_back(name);
        }
    }
    void List(const char* name, std::size_t count, ReferenceNeed need) override
    {
        // Catches only the empty list; unset entries reach Link as "name[]", so three entries with
        // two unset add that name twice.
        if (need == Required && count == 0)
        {
            _missing.emplace_back(name);
        }
    }
    void Rule(bool holds, const char* what) override
    {
        if (!holds)
        {
            _missing.emplace_back(what);
        }
    }

private:
    std::vector<std::string>& _missing;
};

class Remapper final : public ReferenceVisitor
{
public:
    explicit Remapper(const Engine::CloneMap& map) : _map(map) {}
    void Link(const char* name, ReferenceSlot& slot, ReferenceNeed need) override
    {
        (void)name;
        (void)need;
        // Optional links are remapped too, or a copy could keep pointing into its template.
        slot.Remap(_map);
    }

private:
    const Engine::CloneMap& _map;
};

} // namespace

void IRequiredReferences::VisitReferences(ReferenceVisitor& visitor) const
{
    // ForEachReference hands out writable fields so that one list also serves remapping; a
    // visitor of a const component only reads them.
    ReferenceFields fields(visitor);
    const_cast<IRequiredReferences*>(this)->ForEachReference(fields);
}

void IRequiredReferences::MissingReferences(std::vector<std::string>& missing) const
{
    MissingCollector collector(missing);
    VisitReferences(collector);
}

void RemapReferences(IRequiredReferences& component, const Engine::CloneMap& map)
{
    Remapper remapper(map);
    ReferenceFields fields(remapper);
    component.ForEachReference(fields);
}

} // namespace Kestrum
