/*
 * Drives the consent form against a local consent service and checks which callbacks run and in
 * what order. Begin launches with the given remote values and asks for the form; the three
 * callbacks append words to one string, calls, which the tests compare as a whole, so a missing,
 * extra or swapped callback shows up. The stored answer outlives a launch within a test, so a
 * later launch asks again only after ForgetAnswer or a remote reset.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "sdk/consent/vantor_ump.h"
#include "services/services.h"
#include "standins/consent/local_consent.h"
#include "support/dialog_buttons.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Testing::FindDialogButton;

class ConsentFlow : public Testing::SdkTest {
protected:
    static StandIns::LocalConsent& Service() {
        return dynamic_cast<StandIns::LocalConsent&>(Services::Get<Services::Consent>());
    }

    void Begin(const Engine::Json& remoteValues) {
        SetRemoteValues(remoteValues);
        Launch();
        // The callbacks of an earlier round wrote to the same string, so it is emptied before the
        // new form can add to it.
        calls.clear();
        VantorUMP::ShowConsentForm([this](bool consent) { calls += consent ? "yes " : "no "; },
                                   [this] { calls += "ads "; }, [this] { calls += "tracking "; });
    }
    void Answer(const std::string& caption) {
        // A failed ASSERT leaves only this helper, not the test, but it keeps the next line from
        // dereferencing a missing button.
        ASSERT_TRUE(FindDialogButton(caption));
        Tap(FindDialogButton(caption)->RectTransform());
    }
    void ForgetAnswer() { Engine::Prefs::DeleteKey("IABTCF_AddtlConsent"); }

    std::string calls;
};

TEST_F(ConsentFlow, StartsTheAdsInTheOrderOfItsMode) {
    struct Case {
        int mode;
        std::string beforeAnswer, answer, afterAnswer;
    };
    // Mode 1 reports consent before the dialog is answered, so even a Decline adds just "tracking
    // ads ". Mode 2 holds everything back until the answer and passes it on. Mode 7 asks too but
    // never reports a consent value.
    for (const auto& [mode, beforeAnswer, answer, afterAnswer] : std::vector<Case>{
             {0, "yes ads tracking ", "", ""},
             {1, "yes ", "Decline", "tracking ads "},
             {2, "", "Accept", "yes tracking ads "},
             {2, "", "Decline", "no tracking ads "},
             {7, "", "Accept", "tracking ads "},
         }) {
        SCOPED_TRACE(mode);
        ForgetAnswer();
        Begin({{"v_ump_consent", mode}});
        Wait(3);
        EXPECT_EQ(calls, beforeAnswer);
        if (!answer.empty()) Answer(answer);
        EXPECT_EQ(calls, beforeAnswer + afterAnswer);
        EXPECT_FALSE(FindDialogButton("Accept"));
    }
}

TEST_F(ConsentFlow, GrantsOnlyAWholeConsentedId) {
    // The id 2878 has to stand as a whole number in the part after the first "~": 12878 and 28780
    // merely contain it, and in "2~5~dv.2878" it comes after the second "~", which does not count.
    for (const auto& [stored, granted] : std::map<std::string, bool>{{"1~2878", true},
                                                                     {"2~1.2878.9~dv.4", true},
                                                                     {"2~2878~dv.", true},
                                                                     {"1~12878", false},
                                                                     {"1~28780.3", false},
                                                                     {"2~5~dv.2878", false},
                                                                     {"", false}}) {
        Engine::Prefs::SetString("IABTCF_AddtlConsent", stored);
        Begin({{"v_ump_consent", 2}});
        Wait(3);
        EXPECT_EQ(calls, granted ? "yes tracking ads " : "no tracking ads ") << stored;
    }
}

TEST_F(ConsentFlow, LeavesTheMobileAdsUnstartedAfterAnError) {
    for (const auto failure : {&StandIns::LocalConsent::failUpdate, &StandIns::LocalConsent::failForm}) {
        Begin({{"v_ump_consent", 2}});
        // Set after Begin, so the failure is met during the Wait. The result is a "no" and
        // tracking, but no "ads ".
        Service().*failure = true;
        Wait(3);
        EXPECT_EQ(calls, "no tracking ");
        EXPECT_EQ(log.TakeErrors("Error Code: 2, Message: "), 1);
    }
}

TEST_F(ConsentFlow, GoesOnAfterFiveSecondsWithoutRemoteValues) {
    Begin({{"v_ump_consent", 0}});
    // Replaces the reply that Begin prepared, so mode 0 never arrives; it would have given "yes
    // ads tracking ". The fallback gives "yes " alone.
    server.Answer(kGatewayPath, {500});
    Wait(4.9);
    EXPECT_EQ(calls, "");
    Wait(0.2);
    EXPECT_EQ(calls, "yes ");
    EXPECT_EQ(log.TakeErrors("InternalServerError"), 1);
}

TEST_F(ConsentFlow, AsksAgainOnceAfterARemoteResetAndWheneverThePlayerWishes) {
    const auto isAsked = [&](bool reset) {
        Begin({{"v_ump_consent", 2}, {"v_reset_cmp", reset}});
        Wait(3);
        const bool asked = FindDialogButton("Accept");
        if (asked) Answer("Accept");
        return asked;
    };
    // The answer from the first round is remembered in the second. A reset asks once more in the
    // third, and the same reset in the fourth does not ask again.
    EXPECT_TRUE(isAsked(false));
    EXPECT_FALSE(isAsked(false));
    EXPECT_TRUE(isAsked(true));
    EXPECT_FALSE(isAsked(true));

    EXPECT_TRUE(VantorUMP::RequirePrivacyOptionsForm());
    VantorUMP::ShowPrivacyOptionsForm();
    // The second call meets the form opened by the first and must report an error instead of
    // opening another.
    VantorUMP::ShowPrivacyOptionsForm();
    Wait(1);
    EXPECT_EQ(log.TakeErrors("ShowPrivacyOptionsForm === Error: A form is already showing"), 1);
    Answer("Decline");
    EXPECT_FALSE(isAsked(true));
    EXPECT_EQ(calls, "no tracking ads ");
}

}  // namespace
}  // namespace Vantor
