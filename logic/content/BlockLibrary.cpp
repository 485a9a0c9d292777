/*
 * Turns the block JSON into a library of linked definitions, or throws at the first problem. Parse
 * works in passes whose order matters: it creates the definitions, resolves link names into
 * pointers, checks the OnDestroy links for loops and last fills the registry. The later passes
 * look names up in the library that the first pass filled. Links are raw pointers to definitions
 * held by unique_ptr, so they stay good while the vector grows.
 */
#include "logic/content/BlockLibrary.h"

#include "logic/content/ContentEnums.h"
#include "logic/content/ContentReader.h"

#include <array>
#include <unordered_map>

namespace Vantrel::Gameplay::Logic
{

namespace
{
using Json = nlohmann::json;

// The link fields of a block, in the order the format lists them.
struct LinkField
{
    std::string_view Key;
    // A pointer to a data member, so that one loop can set a different link of the definition for
    // each table row.
    const BlockDefinition* BlockDefinition::*Member;
};

// A key listed here must also be among the known block fields in Parse, or a file using it is
// rejected before its link is read.
constexpr std::array<LinkField, 7> LINKS{{
    {"PlusChain", &BlockDefinition::PlusChain},
    {"LChain", &BlockDefinition::LChain},
    {"TChain", &BlockDefinition::TChain},
    {"HLineChain", &BlockDefinition::HLineChain},
    {"VLineChain", &BlockDefinition::VLineChain},
    {"LineChain", &BlockDefinition::LineChain},
    {"OnDestroy", &BlockDefinition::OnDestroy},
}};
} // namespace

std::unique_ptr<BlockLibrary> BlockLibrary::LoadFile(const std::filesystem::path& path,
                                                     const std::filesystem::path& contentFolder)
{
    return Parse(ContentReader::ReadText(path, contentFolder), path.string());
}

std::unique_ptr<BlockLibrary> BlockLibrary::Parse(const std::string& text, const std::string& fileName)
{
    const ContentReader reader(fileName);
    const Json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    reader.RejectUnknownFields(root, "", {"Blocks", "Registry"});

    auto library = std::make_unique<BlockLibrary>();
    // This refers into root, so root must stay alive and unchanged while the passes run.
    const Json& blocks = reader.Require(root, "", "Blocks");
    reader.ExpectArray(blocks, "Blocks");
    if (blocks.empty())
    {
        reader.Fail("Blocks", "no block is defined");
    }

    // First every definition, so that links may point forwards.
    std::unordered_map<std::string, std::size_t> indexByName;
    // No entry is skipped without throwing, so definition i always comes from Blocks[i]. The link
    // pass and the loop check rely on that to pair definitions with field paths.
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const std::string path = ContentReader::Index("Blocks", i);
        const Json& entry = blocks[i];
        reader.ExpectObject(entry, path);
        reader.RejectUnknownFields(entry, path,
                                   {"Name", "BlockGroup", "BlockType", "LayerID", "Image", "Shadow",
                                    "CanMove", "ScoreValue", "PlusChain", "LChain", "TChain", "HLineChain",
                                    "VLineChain", "LineChain", "OnDestroy"});
        auto definition = std::make_unique<BlockDefinition>();
        definition->Name = reader.RequireString(entry, path, "Name");
        if (definition->Name.empty())
        {
            reader.Fail(ContentReader::Join(path, "Name"), "a block needs a name");
        }
        // When the name is taken, emplace changes nothing and returns the earlier entry, whose
        // index goes into the message. If Blocks[1] and Blocks[4] share a name, the error is
        // placed at Blocks[4].Name and points back to Blocks[1].
        if (const auto [it, added] = indexByName.emplace(definition->Name, i); !added)
        {
            reader.Fail(ContentReader::Join(path, "Name"), "block '" + definition->Name +
                                                               "' is already defined at Blocks[" +
                                                               std::to_string(it->second) + "]");
        }
        // An absent BlockGroup, BlockType or LayerID keeps the value a new BlockDefinition starts
        // with; a present one must name a listed value.
        if (const Json* group = ContentReader::Find(entry, "BlockGroup"))
        {
            definition->BlockGroup = ContentEnums::Parse(
                reader, *group, ContentReader::Join(path, "BlockGroup"), ContentEnums::GROUPS, "BlockGroup");
        }
        if (const Json* type = ContentReader::Find(entry, "BlockType"))
        {
            definition->BlockType = ContentEnums::Parse(reader, *type, ContentReader::Join(path, "BlockType"),
                                                        ContentEnums::TYPES, "BlockType");
        }
        if (const Json* layer = ContentReader::Find(entry, "LayerID"))
        {
            definition->LayerID = ContentEnums::Parse(reader, *layer, ContentReader::Join(path, "LayerID"),
                                                      ContentEnums::LAYERS, "LayerID");
        }
        definition->Image = reader.GetContentPath(entry, path, "Image");
        definition->Shadow = reader.GetContentPath(entry, path, "Shadow");
        definition->CanMove = reader.GetBool(entry, path, "CanMove", true);
        // An absent score counts as 10. The checks below accept 0 to MAX_SCORE_VALUE inclusive, so
        // 1000000 passes and 1000001 fails.
        definition->ScoreValue = reader.GetInt(entry, path, "ScoreValue", 10);
        if (definition->ScoreValue < 0)
        {
            reader.Fail(ContentReader::Join(path, "ScoreValue"), "must not be negative");
        }
        if (definition->ScoreValue > MAX_SCORE_VALUE)
        {
            reader.Fail(ContentReader::Join(path, "ScoreValue"),
                        "must be at most " + std::to_string(MAX_SCORE_VALUE) + ", not " +
                            std::to_string(definition->ScoreValue));
        }
        library->_definitions.push_back(std::move(definition));
    }

    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const std::string path = ContentReader::Index("Blocks", i);
        BlockDefinition& definition = *library->_definitions[i];
        for (const LinkField& link : LINKS)
        {
            const Json* value = ContentReader::Find(blocks[i], link.Key);
            if (value == nullptr)
            {
                continue;
            }
            const std::string fieldPath = ContentReader::Join(path, link.Key);
            const std::string name = reader.AsString(*value, fieldPath);
            // An empty name means no link, just as if the field were left out.
            if (name.empty())
            {
                continue;
            }
            const BlockDefinition* target = library->Find(name);
            if (target == nullptr)
            {
                reader.Fail(fieldPath, "unknown block '" + ContentReader::Printable(name) + "'");
            }
            // Names are unique by now, so comparing addresses is enough. Self links are refused
            // here for every link field, while the loop check below follows OnDestroy alone.
            if (target == &definition)
            {
                reader.Fail(fieldPath, "block '" + name + "' cannot turn into itself");
            }
            definition.*link.Member = target;
        }
    }

    // A loop of OnDestroy stages would make a blocker that can never be cleared.
    for (std::size_t i = 0; i < library->_definitions.size(); ++i)
    {
        // The walk starts from every definition, so one that merely leads into a loop is caught
        // too. The error names the first such definition in file order, which need not be part of
        // the loop itself.
        const BlockDefinition* start = library->_definitions[i].get();
        const BlockDefinition* slow = start;
        const BlockDefinition* fast = start;
        // Slow moves one stage a round and fast moves two. A chain that ends brings fast to null;
        // in a loop fast catches up with slow. With A to B to C to A, starting at A, the pairs are
        // B and C, then C and B, then A and A, where Fail throws.
        while (fast != nullptr && fast->OnDestroy != nullptr)
        {
            slow = slow->OnDestroy;
            fast = fast->OnDestroy->OnDestroy;
            if (fast != nullptr && fast == slow)
            {
                reader.Fail(ContentReader::Join(ContentReader::Index("Blocks", i), "OnDestroy"),
                            "the OnDestroy stages of '" + start->Name + "' loop back and never end");
            }
        }
    }

    const Json& registry = reader.Require(root, "", "Registry");
    reader.ExpectObject(registry, "Registry");
    reader.RejectUnknownFields(registry, "Registry", {"SpikeBomb", "ColorCandy"});
    // Resolves one registry name and checks its type and layer. An empty name is an error here,
    // unlike in a link field: no definition has an empty name, so Find returns null. Fail does not
    // return, so the definition is not null after the first check.
    const auto registryEntry = [&](std::string_view key, EBlockType expected)
    {
        const std::string path = ContentReader::Join("Registry", key);
        const std::string name = reader.RequireString(registry, "Registry", key);
        const BlockDefinition* definition = library->Find(name);
        if (definition == nullptr)
        {
            reader.Fail(path, "unknown block '" + ContentReader::Printable(name) + "'");
        }
        if (definition->BlockType != expected)
        {
            reader.Fail(path, "block '" + name + "' is a " + std::string(ToString(definition->BlockType)) +
                                  ", expected a " + std::string(ToString(expected)));
        }
        if (definition->LayerID != ELayerID::Main)
        {
            reader.Fail(path, "block '" + name + "' must live on the Main layer");
        }
        return definition;
    };
    library->_registry.SpikeBomb = registryEntry("SpikeBomb", EBlockType::SpikeBomb);
    library->_registry.ColorCandy = registryEntry("ColorCandy", EBlockType::ColorCandy);
    return library;
}

// A linear search by exact name. Parse refuses duplicates, so at most one definition matches; the
// returned pointer is still owned by the library.
const BlockDefinition* BlockLibrary::Find(std::string_view name) const
{
    for (const auto& definition : _definitions)
    {
        if (definition->Name == name)
        {
            return definition.get();
        }
    }
    return nullptr;
}

} // namespace Vantrel::Gameplay::Logic
