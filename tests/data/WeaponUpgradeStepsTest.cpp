/*
 * Follows each weapon value from its fresh number to the point where it counts as maxed, and fixes
 * how many steps are sold and where the value ends. The table kCases holds the expected outcome
 * for each value of each record, and one loop presses the button until the maxed message appears.
 * The tests after it look closer at single values, where float rounding decides whether one more
 * step is sold. Changing the arithmetic, such as computing in double or clamping to the limit,
 * therefore changes results here.
 */
#include <array>
#include <cstdio>
#include <string>

#include "DataFixture.h"
#include "WeaponValues.h"

namespace {

struct Outcome {
    int paidSteps;
    const char* reached;  // 6 significant digits
};

// Outcomes are matched to values by position alone. M4_Data's first entry means 20 paid steps that
// take Range from 250 to 750, 25 at a time. An entry left out isn't a compile error: it becomes
// zero steps with a null text.
struct RecordCase {
    RecordHandle record;
    std::array<Outcome, 9> outcomes;  // in the order of ValuesOf
};

// Paid steps from the fresh value until the value counts as maxed, and the value reached.
const RecordCase kCases[] = {
    {RecordOf<Glock_Data>(),
     {{{6, "150"}, {0, "0"}, {10, "20"}, {15, "600"}, {9, "10"}, {10, "0.1"}, {13, "2.2"}, {1, "2"}, {8, "15"}}}},
    {RecordOf<DoubleBarrel_Data>(),
     {{{10, "100"}, {0, "0"}, {18, "100"}, {30, "1000"}, {15, "20"}, {23, "0.0500001"}, {18, "2.6"}, {2, "3"},
       {5, "10"}}}},
    {RecordOf<Thompson_Data>(),
     {{{12, "500"}, {8, "0.1"}, {25, "150"}, {18, "660"}, {14, "15"}, {8, "0.3"}, {12, "2.2"}, {1, "2"},
       {65, "90"}}}},
    {RecordOf<M4_Data>(),
     {{{20, "750"}, {15, "1.49012e-08"}, {5, "35"}, {19, "770"}, {7, "9"}, {10, "0.1"}, {16, "2.6"}, {2, "3"},
       {30, "60"}}}},
    {RecordOf<AK47_Data>(),
     {{{40, "1500"}, {15, "1.49012e-08"}, {22, "150"}, {22, "910"}, {10, "15"}, {12, "0.0999999"}, {16, "2.2"},
       {2, "3"}, {40, "70"}}}},
    {RecordOf<Sniper_Data>(),
     {{{46, "1500"}, {0, "0.15"}, {14, "150"}, {42, "1510"}, {18, "20"}, {10, "0.1"}, {16, "2.6"}, {3, "3"},
       {10, "15"}}}},
    {RecordOf<M110_Data>(),
     {{{16, "2000"}, {0, "1"}, {20, "250"}, {40, "2500"}, {10, "15"}, {18, "0.0999998"}, {14, "2.6"}, {0, "3"},
       {20, "30"}}}},
};

// Six digits hide the last bits of a float but still show larger drift, such as 0.0500001 instead
// of 0.05.
std::string SixDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

class WeaponUpgradeSteps : public DataFixture {};

TEST_F(WeaponUpgradeSteps, EveryValueTakesItsPaidStepsInFloatArithmeticThenStaysMaxed) {
    // Both balances are added together below, and twice this amount still fits in an int.
    const int plenty = 1000000000;
    for (const RecordCase& record : kCases) {
        for (std::size_t i = 0; i < record.record.values.size(); ++i) {
            const ValueHandle& value = record.record.values[i];
            SCOPED_TRACE(std::string(record.record.name) + " " + value.name);
            // Each value starts from a fresh record, so steps bought for the one before don't
            // count.
            ResetAll();
            Player_Data::Shards(plenty);
            Player_Data::Zollar(plenty);
            int paid = 0;
            for (;;) {
                // Taken before each press, so the press that is refused as maxed can be shown to
                // cost nothing.
                const int shards = Player_Data::Shards(), zollars = Player_Data::Zollar();
                value.press();
                if (TakeMessage() == Utility_MasterClass::kMaxedOutMessage) {
                    EXPECT_EQ(Player_Data::Shards(), shards);
                    EXPECT_EQ(Player_Data::Zollar(), zollars);
                    break;
                }
                // A step may be priced in either currency, so the sum is compared. It has to fall
                // with each step that isn't refused.
                ASSERT_LT(Player_Data::Shards() + Player_Data::Zollar(), shards + zollars) << "a step went unpaid";
                // Ends the test if a value never reports that it is maxed. The longest path in the
                // table is 65 steps.
                ASSERT_LT(++paid, 200);
            }
            EXPECT_EQ(paid, record.outcomes[i].paidSteps);
            EXPECT_EQ(SixDigits(value.current()), record.outcomes[i].reached);

            // Maxed stays maxed and free.
            const double reached = value.current();
            const int shards = Player_Data::Shards(), zollars = Player_Data::Zollar();
            value.press();
            EXPECT_EQ(TakeMessage(), Utility_MasterClass::kMaxedOutMessage);
            EXPECT_EQ(value.current(), reached);
            EXPECT_EQ(Player_Data::Shards() + Player_Data::Zollar(), shards + zollars);
        }
    }
}

void Press(void (*press)(), int times) {
    for (int i = 0; i < times; ++i) press();
}

TEST_F(WeaponUpgradeSteps, SingleFloatRoundingGivesTheExactValuesTheGameSells) {
    Player_Data::Shards(1000000000);
    // Fourteen steps of 0.01 from 0.15 should leave 0.01, but rounding leaves slightly more. The
    // next step takes that to 2 to the power of -26 instead of 0.
    Press([] { M4_Data::FireRate(0.0f); }, 14);
    EXPECT_EQ(M4_Data::FireRate(), 0.0100000147f);  // just above the limit, so a 15th step is sold
    Press([] { M4_Data::FireRate(0.0f); }, 1);
    EXPECT_EQ(M4_Data::FireRate(), 0x1p-26f);
    Press([] { AK47_Data::FireRate(0.0f); }, 15);
    EXPECT_EQ(AK47_Data::FireRate(), 0x1p-26f);

    // Thirteen steps of 0.1 from 1.2 end just short of 2.5, so a fourteenth is still sold and the
    // value finishes near 2.6.
    Press([] { M110_Data::ReloadSpeed(0.0f); }, 13);
    EXPECT_EQ(M110_Data::ReloadSpeed(), 2.49999976f);
    Press([] { M110_Data::ReloadSpeed(0.0f); }, 1);
    EXPECT_EQ(M110_Data::ReloadSpeed(), 2.59999967f);

    Press([] { DoubleBarrel_Data::Recoil(0.0f); }, 23);
    EXPECT_EQ(DoubleBarrel_Data::Recoil(), 0.0500000678f);
    // Here the drift goes the other way: twelve steps of 0.05 from 0.7 end just below 0.1, and no
    // further step follows.
    Press([] { AK47_Data::Recoil(0.0f); }, 12);
    EXPECT_EQ(AK47_Data::Recoil(), 0.0999999046f);
    Press([] { M110_Data::Recoil(0.0f); }, 18);
    EXPECT_EQ(M110_Data::Recoil(), 0.099999845f);
    Press([] { Thompson_Data::FireRate(0.0f); }, 8);
    EXPECT_EQ(Thompson_Data::FireRate(), 0.0999999866f);
}

TEST_F(WeaponUpgradeSteps, TheLastStepOvershootsTheLimit) {
    Player_Data::Shards(1000000000);
    // Eighteen steps of 30 from 200 give 740, still under the limit of 750 in element 1. The next
    // step is added whole, so the value ends at 770 and isn't cut back.
    Press([] { M4_Data::BulletSpeed(0.0f); }, 18);
    EXPECT_EQ(M4_Data::BulletSpeed(), 740.0f);
    M4_Data::BulletSpeed(0.0f);
    EXPECT_EQ(M4_Data::BulletSpeed(), 770.0f);
    EXPECT_EQ(M4_Data::_bulletSpeedDefault[1], 750.0f);
}

TEST_F(WeaponUpgradeSteps, TheArgumentIsIgnored) {
    Player_Data::Shards(100000);
    // The step comes from the record: damage goes from 10 to 15 and range from 250 to 275,
    // whatever number is passed.
    M4_Data::Damage(1000);
    EXPECT_EQ(M4_Data::Damage(), 15);
    M4_Data::Range(-5.0f);
    EXPECT_EQ(M4_Data::Range(), 275.0f);
}

TEST_F(WeaponUpgradeSteps, ALoadedValueBeyondItsLimitCountsAsMaxed) {
    Player_Data::Shards(100000);
    // Paid steps end at 35, so 90 can only come from outside. It is refused as maxed, kept as it
    // is and not charged.
    M4_Data::_damageDefault[0] = 90;
    M4_Data::Damage(0);
    EXPECT_EQ(TakeMessage(), Utility_MasterClass::kMaxedOutMessage);
    EXPECT_EQ(M4_Data::Damage(), 90);
    EXPECT_EQ(Player_Data::Shards(), 100000);
}

}  // namespace
