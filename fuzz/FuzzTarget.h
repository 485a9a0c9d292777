#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Fuzz
{

// A property of a loader's answer that does not hold for some input (an accepted record that
// does not read back as itself, a text that is not UTF-8). Thrown past the fuzzer, it is a finding.
class PropertyViolation : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// Throws PropertyViolation with the message unless the condition holds.
void Expect(bool condition, const std::string& message);

// One loader under the fuzzer: the entry point that libFuzzer and the corpus replay feed, and the
// inputs it starts from. An input the loader refuses is a normal outcome; a crash, a sanitizer
// report, an exception other than the loader's refusal or a PropertyViolation is a finding.
struct FuzzTarget
{
    std::string_view Name;
    void (*Run)(std::string_view input);
    // The seed inputs: the bundled content files of this kind, or records and scripts the game
    // itself writes.
    std::vector<std::string> (*Seeds)();
};

// Every target, in the order the fuzz script runs them.
const std::vector<FuzzTarget>& Targets();
// The target with that name, or nullptr.
const FuzzTarget* FindTarget(std::string_view name);

// The entry points (one file each).
void RunLevel(std::string_view input);
void RunBlocks(std::string_view input);
void RunCatalogue(std::string_view input);
void RunProducts(std::string_view input);
void RunLocalization(std::string_view input);
void RunRecords(std::string_view input);
void RunReplay(std::string_view input);
void RunDailyRewards(std::string_view input);
void RunWheel(std::string_view input);
void RunPendingPurchases(std::string_view input);

std::vector<std::string> LevelSeeds();
std::vector<std::string> BlocksSeeds();
std::vector<std::string> CatalogueSeeds();
std::vector<std::string> ProductsSeeds();
std::vector<std::string> LocalizationSeeds();
std::vector<std::string> RecordsSeeds();
std::vector<std::string> ReplaySeeds();
std::vector<std::string> DailyRewardsSeeds();
std::vector<std::string> WheelSeeds();
std::vector<std::string> PendingPurchasesSeeds();

} // namespace Vantrel::Fuzz
