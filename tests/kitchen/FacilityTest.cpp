/*
 * Tests facility lookups, saved flags, level rows, the room's objects and the fever on seven
 * made-up records and a tiny room. The repository feeds Facility, which shows what is enabled
 * through a presenter over the room, while the fever controller reads the same Facility and room.
 * A test enables something through Facility, then looks at the answer, at the sandbox's nodes or
 * at what a subscription collected. The room moves on by sandbox steps, the fever by the timer's
 * fixed reading.
 */
#include "kitchen/facilities/Facility.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "kitchen/Samples.h"
#include "kitchen/facilities/FacilityPresenter.h"
#include "kitchen/fever/FeverController.h"
#include "kitchen/fever/FeverPresenter.h"
#include "support/Sandbox.h"
#include "support/SteadyTimer.h"

namespace Kettlemoor
{
using enum FacilityEffect;
using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
struct Banner : IFeverPresenter
{
    void Play(FeverState) override {}
    void UpdateGauge(float share) override { gauge = share; }
    void End() override {}

    // Starts full, so a reading of 0.5 must have come through UpdateGauge.
    float gauge = 1;
};

struct Facilities : testing::Test, Owner
{
    // The first level's id, the level owned and the number of levels.
    std::vector<std::tuple<int, int, int>> Rows() const
    {
        std::vector<std::tuple<int, int, int>> rows;
        for (const FacilityViewData& row : repository.CreateViewData())
            rows.emplace_back(row.m_FacilityData.m_Id, row.m_CurrentLv, row.m_MaxLv);
        return rows;
    }

    Sandbox sandbox{{
        {"animations/Lanterns.xml", R"(<animator default="ChochinAnim00">
            <state name="ChochinAnim00" length="1"/> <state name="ChochinAnim01" length="1"/>
          </animator>)"},
        {"views/Room.xml", R"(<node>
            <node id="m_SuperFeverAnimator" animator="Lanterns"/>
            <node id="Facility" m_effect="Coin" m_Id="2">
              <node id="m_Object"/>
              <node id="m_DisableObject"/>
              <particles id="m_Particle" src="Ui/Sparkle" playing="false" burst="1" life="0.2"/>
            </node>
          </node>)"},
    }};
    // Ids 1, 3 and 4 are one chain of Coin levels, linked by m_NeedId. The m_Id of 2 on the room's
    // node matches the m_EffectId of record 3, not a record's own id.
    FacilityRepository repository{{
        {.m_Id = 1, .m_Effect = Coin, .m_EffectId = 1, .m_Float = 0.25f},
        {.m_Id = 2, .m_Effect = AdSpan, .m_EffectId = 1, .m_DefaultEnable = true},
        {.m_Id = 3, .m_Effect = Coin, .m_EffectId = 2, .m_Float = 0.5f, .m_NeedId = 1},
        {.m_Id = 4, .m_Effect = Coin, .m_EffectId = 3, .m_NeedId = 3},
        {.m_Id = 5, .m_Effect = DeleteAd, .m_EffectId = 1, .m_Paid = true},
        {.m_Id = 6, .m_Effect = CustomerSeat, .m_EffectId = 1, .m_Int = 4, .m_DefaultEnable = true},
        {.m_Id = 7, .m_Effect = FeverPowerup, .m_EffectId = 1},
    }};
    // Later members take references to earlier ones, so the order of declaration matters.
    FacilityObjectManager& room = sandbox.Show("Room").Add<FacilityObjectManager>();
    FacilityPresenter presenter{room};
    Facility facility{repository, presenter};
    Banner banner;
    SteadyTimer timer;
    FeverController fever{banner, timer, facility, room};
};
}

TEST_F(Facilities, MinusOneAsksTheFirstEntryAlone)
{
    // This enables record 3, while -1 reads record 1, which is still off and so yields 0 instead
    // of its 0.25.
    facility.Enable(Coin, 2);
    EXPECT_FALSE(facility.GetEnable(Coin, -1));
    EXPECT_EQ(facility.GetFloat(Coin, -1), 0);
    EXPECT_EQ(facility.GetFloat(Coin, 2), 0.5f);

    // Without an entry for the effect, a number falls back to 0 but a flag throws.
    EXPECT_EQ(facility.GetInt(StaminaMax, -1), 0);
    EXPECT_THROW(facility.GetEnable(StaminaMax, -1), std::invalid_argument);
    EXPECT_THROW(facility.Enable(Coin, 4), std::invalid_argument);
}

TEST_F(Facilities, ASaveGivesOnlyTheFlagsAndCannotTakeAwayWhatIsPaidFor)
{
    // Numbers come from the repository's own records, so the saved 9 loses to 0.25, and the
    // unknown Coin 8 is skipped. AdSpan keeps its default because the save leaves it out. The -1
    // finds the first CustomerSeat, record 6, and turns it off.
    repository.Load({
        {.m_Effect = Coin, .m_EffectId = 1, .m_Float = 9, .m_Enable = true},
        {.m_Effect = Coin, .m_EffectId = 8, .m_Enable = true},
        {.m_Effect = DeleteAd, .m_EffectId = 1},
        {.m_Effect = CustomerSeat, .m_EffectId = -1},
    });
    EXPECT_EQ(facility.GetFloat(Coin, 1), 0.25f);
    EXPECT_TRUE(facility.GetEnable(DeleteAd, 1));
    EXPECT_TRUE(facility.GetEnable(AdSpan, 1));
    EXPECT_EQ(facility.GetEnableSeatCount(), 0);
}

TEST_F(Facilities, LevelsShareARowAndTheFirstThatWasNeverForSaleHasNone)
{
    // Three Coin levels make one row, at level 0 of 3, while a lone record shows 0 of 0. AdSpan
    // and DeleteAd get no row.
    EXPECT_THAT(Rows(), ElementsAre(FieldsAre(1, 0, 3), FieldsAre(6, 0, 0), FieldsAre(7, 0, 0)));
    facility.Enable(Coin, 1);
    facility.Enable(Coin, 2);
    EXPECT_THAT(Rows().front(), FieldsAre(1, 2, 3));
}

TEST_F(Facilities, OneArrivesInPlaceOfTheClutterAndSparklesOnlyTheFirstTime)
{
    int announcements = 0;
    facility.onEnable().Subscribe(*this, [&] { ++announcements; });
    facility.Enable(Coin, 1);
    EXPECT_FALSE(sandbox.Get("m_Object").IsActive());
    EXPECT_TRUE(sandbox.Get("m_DisableObject").IsActive());

    for (const bool isFirst : {true, false})
    {
        // The second round enables the same level again, which is announced once more but starts
        // no burst.
        facility.Enable(Coin, 2);
        sandbox.Step(3);
        EXPECT_TRUE(sandbox.Get("m_Object").IsActive());
        EXPECT_FALSE(sandbox.Get("m_DisableObject").IsActive());
        EXPECT_EQ(sandbox.Get<Particles>("m_Particle").IsPlaying(), isFirst);
        // Outlasts the burst's 0.2 seconds, or the second round could still see the first one's
        // particles.
        sandbox.Wait(0.5f);
    }
    EXPECT_EQ(announcements, 3);
}

TEST_F(Facilities, AFeverLastsFifteenSecondsFromItsLatestStartAndLanternsMakeItSuper)
{
    std::vector<FeverState> states;
    fever.onEnable().Changes().Subscribe(*this, [&](FeverState state) { states.push_back(state); });
    const Animator& lanterns = sandbox.Get<Animator>("m_SuperFeverAnimator");

    // A Tick uses up 7500 of the fifteen seconds, so a fever ends on the second Tick after its
    // latest start.
    timer.milliseconds = 7500;
    fever.StartFever();
    fever.StartFever();
    fever.Tick();
    EXPECT_EQ(lanterns.StateName(), "ChochinAnim00");

    facility.Enable(FeverPowerup, 1);
    // The new start resets the time: one Tick later half is left, where the earlier fever would
    // have run out.
    fever.StartFever();
    fever.Tick();
    EXPECT_EQ(banner.gauge, 0.5f);
    EXPECT_EQ(lanterns.StateName(), "ChochinAnim01");

    fever.Tick();
    EXPECT_EQ(lanterns.StateName(), "ChochinAnim00");
    // A Tick after the end must not report a second Empty.
    fever.Tick();
    EXPECT_THAT(states, ElementsAre(FeverState::Fever, FeverState::Fever, FeverState::SuperFever, FeverState::Empty));
}
}
