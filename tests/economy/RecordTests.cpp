/*
 * Pins down the JSON text of the three stored records and what happens when such a text is read
 * back. EncodeRecord writes a fixed layout; DecodeRecord fills in absent members, then deals with
 * bad values in one of two ways. A text that is malformed, has a wrong type or exceeds what a
 * member's type can hold is refused with a RecordFormatError naming the place. A value that is
 * readable but outside the game's limits is replaced, with a warning, so the rest of the record
 * survives. No manager or store is involved.
 */
#include "economy/GameProgressData.h"
#include "economy/InventoryData.h"
#include "economy/PlayerSettings.h"
#include "economy/RecordJson.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;

// Compares complete texts, so names, member order and number format all count. Renaming or
// reordering a member in the encoder fails here, and a renamed one would no longer be found in
// texts already stored.
TEST(StoredRecords, FreshRecordsEncodeWithTheStoredLayout)
{
    // Both switches are on in a fresh record.
    EXPECT_EQ(EncodeRecord(PlayerSettings()), R"({"Music":true,"Sfx":true})");
    EXPECT_EQ(EncodeRecord(GameProgressData()), R"({"Data":[]})");
    // Enums are written as numbers, and whole floating-point values keep their ".0". The booster
    // list runs 1, 3, 2, 4 because it follows the order of the items, not of the enum.
    EXPECT_EQ(
        EncodeRecord(InventoryData()),
        R"({"Hearts":5,"HeartRestorationSeconds":0.0,"LastAppPauseMoment":-1.0,"LastWheelSpinDate":-1.0,)"
        R"("LastDailyRewardClaimDate":-1.0,"LastDailyRewardClaimIndex":-1,"LastWheelSpinCost":50,)"
        R"("HasBoughtSpin":false,"AcceptedPrivacyPolicy":false,"_items":[)"
        R"({"Amount":0,"InventoryItemType":1,"BoosterType":1},)"
        R"({"Amount":0,"InventoryItemType":1,"BoosterType":3},)"
        R"({"Amount":0,"InventoryItemType":1,"BoosterType":2},)"
        R"({"Amount":0,"InventoryItemType":1,"BoosterType":4}]})");

    GameProgressData progress;
    // SetData adds an entry if the id is new. CreateData gives the score -1 for a level without a
    // result, and entries stay in the order they were added, not sorted by id.
    progress.SetData("level_02", 1234);
    progress.CreateData("level_01");
    EXPECT_EQ(EncodeRecord(progress),
              R"({"Data":[{"Id":"level_02","Score":1234},{"Id":"level_01","Score":-1}]})");
}

// The members get values that differ from their defaults, so one that is left out of either
// direction comes back as its default and is noticed.
TEST(StoredRecords, EveryValueWrittenReadsBack)
{
    InventoryData inventory;
    inventory.Hearts = 2;
    // Has no exact binary form. The exact comparison below holds only if enough digits are written
    // to rebuild the same float.
    inventory.HeartRestorationSeconds = 123.456f;
    inventory.LastAppPauseMoment = 46014.123456789012;
    inventory.LastWheelSpinDate = 29221.0;
    inventory.LastDailyRewardClaimDate = 46013.999999;
    inventory.LastDailyRewardClaimIndex = 3;
    inventory.LastWheelSpinCost = 200;
    inventory.HasBoughtSpin = true;
    inventory.AcceptedPrivacyPolicy = true;
    // The upper end of the allowed amounts, which must come back without being altered.
    inventory.Items()[1].Amount = 2147483647;
    // A fifth item with both enums at None, which shows that None is a valid stored value and that
    // the list is not limited to the four boosters.
    inventory.Items().emplace_back(7, EInventoryItemType::None, EBoosterType::None);

    const InventoryData back = DecodeRecord<InventoryData>(EncodeRecord(inventory));
    EXPECT_EQ(back.Hearts, 2);
    EXPECT_EQ(back.HeartRestorationSeconds, 123.456f);
    EXPECT_EQ(back.LastAppPauseMoment, 46014.123456789012);
    EXPECT_EQ(back.LastWheelSpinDate, 29221.0);
    EXPECT_EQ(back.LastDailyRewardClaimDate, 46013.999999);
    EXPECT_EQ(back.LastDailyRewardClaimIndex, 3);
    EXPECT_EQ(back.LastWheelSpinCost, 200);
    EXPECT_TRUE(back.HasBoughtSpin);
    EXPECT_TRUE(back.AcceptedPrivacyPolicy);
    ASSERT_EQ(back.Items().size(), 5u);
    EXPECT_EQ(back.Items()[1].Amount, 2147483647);
    EXPECT_EQ(back.Items()[1].BoosterType, EBoosterType::SpikeBomb);
    EXPECT_EQ(back.Items()[4].Amount, 7);
    EXPECT_EQ(back.Items()[4].InventoryItemType, EInventoryItemType::None);
    // Encoding again compares everything at once, including item members not checked one by one
    // above.
    EXPECT_EQ(EncodeRecord(back), EncodeRecord(inventory));

    PlayerSettings settings;
    // Only one switch is changed, so swapped or lost members would show.
    settings.Music = false;
    EXPECT_FALSE(DecodeRecord<PlayerSettings>(EncodeRecord(settings)).Music);
    EXPECT_TRUE(DecodeRecord<PlayerSettings>(EncodeRecord(settings)).Sfx);
}

// Older or shorter texts stay readable: an absent member keeps its default, and an unknown one
// such as "UnknownMember" is skipped without an error.
TEST(StoredRecords, MissingMembersTakeTheirDefaults)
{
    const PlayerSettings settings = DecodeRecord<PlayerSettings>(R"({"Sfx":false})");
    EXPECT_TRUE(settings.Music);
    EXPECT_FALSE(settings.Sfx);

    // Without "_items" the fresh boosters stay; a stored list is taken exactly as stored.
    const InventoryData partial = DecodeRecord<InventoryData>(R"({"Hearts":3,"UnknownMember":[1,2]})");
    EXPECT_EQ(partial.Hearts, 3);
    EXPECT_EQ(partial.LastWheelSpinCost, 50);
    EXPECT_EQ(partial.LastAppPauseMoment, -1.0);
    EXPECT_EQ(partial.Items().size(), 4u);

    const InventoryData listed =
        DecodeRecord<InventoryData>(R"({"_items":[{"BoosterType":4,"InventoryItemType":1}]})");
    ASSERT_EQ(listed.Items().size(), 1u);
    EXPECT_EQ(listed.Items()[0].BoosterType, EBoosterType::BlockColor);
    // An item without "Amount" counts as 1, unlike the boosters of a fresh record, which start at
    // 0.
    EXPECT_EQ(listed.Items()[0].Amount, 1);
    EXPECT_EQ(listed.Items()[0].OnAmountChanged.ListenerCount(), 0u);

    // Each entry lacks one member: the first gets the score -1, the second an empty id. Neither
    // entry is dropped.
    const GameProgressData progress = DecodeRecord<GameProgressData>(R"({"Data":[{"Id":"a"},{"Score":5}]})");
    ASSERT_EQ(progress.Data.size(), 2u);
    EXPECT_EQ(progress.Data[0].Score, -1);
    EXPECT_EQ(progress.Data[1].Id, "");
    EXPECT_TRUE(DecodeRecord<GameProgressData>("{}").Data.empty());
}

// Refusal means a RecordFormatError and no record at all. The message gives the path to the
// member, with list positions counted from 0, as in _items[1] for the second item.
TEST(StoredRecords, BrokenTextsAreRefusedWithThePlaceOfTheProblem)
{
    struct Case
    {
        const char* Text;
        // Only a part of the message, looked up anywhere in it, so the wording around it may
        // change.
        const char* Where;
    };
    // Size matters as well as type. 4294967296 does not fit an int and 1e300 does not fit the
    // float timer, so both are refused, while a readable int such as 99999 hearts is merely held
    // at the limit. Dates work alike: day -700000 is refused here, but -600000 is held in the test
    // of out-of-range values below.
    const Case inventoryCases[] = {
        {"", "not valid JSON"},
        {R"({"Hearts":5,)", "not valid JSON (at byte"},
        // Numbers beyond every type are no JSON value either (they escaped as another exception).
        {R"({"Hearts":1e999})", "not valid JSON: number overflow parsing '1e999' (at byte 11)"},
        {R"({"HeartRestorationSeconds":-9E400})", "not valid JSON: number overflow parsing '-9E400'"},
        {"[1,2,3]", "the record: expected an object"},
        {R"({"Hearts":"five"})", "Hearts: expected an integer"},
        {R"({"Hearts":5.5})", "Hearts: expected an integer"},
        {R"({"Hearts":4294967296})", "Hearts: 4294967296 is out of the integer range"},
        {R"({"HeartRestorationSeconds":"soon"})", "HeartRestorationSeconds: expected a number"},
        {R"({"HeartRestorationSeconds":1e300})", "HeartRestorationSeconds: out of range"},
        {R"({"HasBoughtSpin":1})", "HasBoughtSpin: expected true or false"},
        {R"({"LastAppPauseMoment":1e300})", "LastAppPauseMoment: "},
        {R"({"LastWheelSpinDate":-700000})", "LastWheelSpinDate: "},
        {R"({"LastDailyRewardClaimDate":"today"})", "LastDailyRewardClaimDate: expected a number"},
        {R"({"_items":{}})", "_items: expected a list"},
        {R"({"_items":[{"Amount":1},3]})", "_items[1]: expected an object"},
        {R"({"_items":[{"BoosterType":9}]})", "_items[0].BoosterType: 9 is not a known value"},
        {R"({"_items":[{"InventoryItemType":-1}]})", "_items[0].InventoryItemType: -1 is not a known value"},
    };
    for (const auto& c : inventoryCases)
    {
        try
        {
            // The result is dropped because only the exception matters. Another exception type
            // would not be caught below and would fail the test.
            DecodeRecord<InventoryData>(c.Text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.Text;
        }
        catch (const RecordFormatError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Where), std::string::npos)
                << c.Text << " -> " << error.what();
        }
    }
    // Nesting deeper than a record goes is refused before it is parsed (a deep text took memory by
    // the gigabyte, and its message recursed).
    try
    {
        // More than four million open brackets. The brace is level 1 and ends up ten bytes before
        // the first bracket's successor text begins, so the 64th bracket opens level 65 at byte 10
        // + 64 = 74, the position in the message.
        DecodeRecord<InventoryData>(R"({"Hearts":)" + std::string(std::size_t{1} << 22, '['));
        ADD_FAILURE() << "a deep record was accepted";
    }
    catch (const RecordFormatError& error)
    {
        EXPECT_STREQ(error.what(), "not valid JSON: nested deeper than 64 levels (at byte 74)");
    }
    // The other records are as strict: a numeric id is not turned into text, and "on" is not taken
    // for true.
    EXPECT_THROW(DecodeRecord<GameProgressData>(R"({"Data":[{"Id":7}]})"), RecordFormatError);
    EXPECT_THROW(DecodeRecord<PlayerSettings>(R"({"Music":"on"})"), RecordFormatError);
}

// A value beyond the limits costs only itself: it is replaced, one warning names the member with
// the old and new values, and the record still loads. Most go to the nearest limit, but a wheel
// cost of 0 or below returns to the default of 50.
TEST(StoredRecords, OutOfRangeValuesAreHeldAtWhatTheGameAllowsWithAWarning)
{
    struct Case
    {
        const char* Text;
        // A pointer to the member under test, so one loop can read a different field for each
        // case.
        int InventoryData::*Field;
        int Expected;
        // Null for a value that is within its limits and must load without a warning.
        const char* Warning;
    } cases[] = {
        {R"({"Hearts":99999})", &InventoryData::Hearts, 5,
         "The stored InventoryData Hearts is 99999, outside 0 to 5; 5 is used"},
        {R"({"Hearts":-3})", &InventoryData::Hearts, 0, "Hearts is -3, outside 0 to 5; 0 is used"},
        {R"({"LastDailyRewardClaimIndex":-7})", &InventoryData::LastDailyRewardClaimIndex, -1,
         "LastDailyRewardClaimIndex is -7"},
        {R"({"LastWheelSpinCost":-100})", &InventoryData::LastWheelSpinCost, 50, "LastWheelSpinCost is -100"},
        {R"({"LastWheelSpinCost":0})", &InventoryData::LastWheelSpinCost, 50, "LastWheelSpinCost is 0"},
        {R"({"Hearts":4})", &InventoryData::Hearts, 4, nullptr},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps the count at that case's own warnings.
        Engine::ScopedLogCapture log;
        const InventoryData record = DecodeRecord<InventoryData>(c.Text);
        EXPECT_EQ(record.*c.Field, c.Expected) << c.Text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.Warning ? 1 : 0) << c.Text;
        if (c.Warning)
        {
            EXPECT_TRUE(log.Contains(c.Warning)) << c.Text;
        }
    }

    // Stays open to the end of the test and collects the warnings of the items, dates and progress
    // below.
    Engine::ScopedLogCapture log;
    const InventoryData items = DecodeRecord<InventoryData>(R"({"_items":[{"Amount":-4,"InventoryItemType":1,
        "BoosterType":1},{"Amount":3,"InventoryItemType":1,"BoosterType":2}]})");
    ASSERT_EQ(items.Items().size(), 2u);
    // -4 becomes 0, while the second item keeps its 3; the index in the warning tells which item
    // was altered.
    EXPECT_EQ(items.Items()[0].Amount, 0);
    EXPECT_EQ(items.Items()[1].Amount, 3);
    EXPECT_TRUE(log.Contains("InventoryData _items[0].Amount is -4, outside 0 to 2147483647; 0 is used"));

    // Found by the records fuzzer: dates the clock cannot count from overflowed its arithmetic.
    const InventoryData dates = DecodeRecord<InventoryData>(
        R"({"LastDailyRewardClaimDate":920226.5,"LastWheelSpinDate":-600000,"LastAppPauseMoment":46014.25})");
    // Dates are held within -36522 to 109575, so 920226.5 drops to the upper end and -600000 rises
    // to the lower one. The pause moment is inside and keeps its fraction.
    EXPECT_EQ(dates.LastDailyRewardClaimDate, 109575.0);
    EXPECT_EQ(dates.LastWheelSpinDate, -36522.0);
    EXPECT_EQ(dates.LastAppPauseMoment, 46014.25);
    EXPECT_TRUE(log.Contains("InventoryData LastDailyRewardClaimDate is the date 920226.5, outside -36522 to "
                             "109575; 109575 is used"));

    const GameProgressData progress =
        DecodeRecord<GameProgressData>(R"({"Data":[{"Id":"a","Score":-9},{"Id":"b","Score":70}]})");
    // -1 is the lowest score allowed, because it marks a level without a result; -9 is raised to
    // it.
    EXPECT_EQ(progress.Data[0].Score, -1);
    EXPECT_EQ(progress.Data[1].Score, 70);
    EXPECT_TRUE(log.Contains("GameProgressData Data[0].Score is -9"));
}

// CreateData only makes sure that an entry exists, while SetData writes the score and adds the
// entry if needed. Both look for the id first, so repeated calls leave two entries here, not five.
TEST(StoredRecords, ProgressEntriesAreSetAndCreatedByFirstMatch)
{
    GameProgressData progress;
    progress.CreateData("a");
    progress.SetData("b", 10);
    progress.CreateData("b"); // an existing entry keeps its score
    progress.SetData("a", 70);
    progress.SetData("a", 20); // a later, lower result replaces a higher one
    ASSERT_EQ(progress.Data.size(), 2u);
    EXPECT_EQ(progress.Data[0].Id, "a");
    EXPECT_EQ(progress.Data[0].Score, 20);
    EXPECT_EQ(progress.Data[1].Score, 10);
}
