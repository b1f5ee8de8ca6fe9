/*
 * Tests how a scope shows and changes its crosshair, how the crosshair's name sets the scope
 * camera's zoom, and when the slider and the HUD crosshair are visible. BuildScope makes the
 * master list and a scoped weapon; LoadScope stores the owned ids first and then loads that scene,
 * and the slider fixture adds its slider to the same scene. An owned id is an index into the list,
 * the sprite found there is shown in the lens, and the first letter of its name picks the field of
 * view. The aiming flags are static and are set by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "ViewRig.h"
#include "combat/CrossHairSelector_OnWeapon.h"
#include "combat/ReticleChanger_Enabler.h"
#include "combat/ReticleControl.h"
#include "combat/ReticleZoomManager.h"
#include "combat/Reticles_MasterList.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

// Crosshair names by id: the first letter picks the scope's zoom.
const std::vector<std::string> kNames{"Red Dot", "Xeno", "Sniper Cross", "Acog", "Ring", "Sniper Dot"};

class ReticleTest : public ViewFixture {
protected:
    // A scene with the crosshair list and a scoped weapon in the primary slot of the holder.
    void LoadScope(const std::vector<int>& owned) {
        // Stored before the load, because the selector takes its owned crosshairs from this record
        // when it starts.
        Player_Data::BoughtCrosshairs(owned);
        Load("Reticles", [this] { BuildScope(); });
        Frames(1);
    }
    // Kept apart from the loading so that the slider fixture can add objects within the same load.
    void BuildScope() {
        auto* list = engine::GameObject::Create("Reticle Master List")->AddComponent<Reticles_MasterList>();
        // The tag marks the list so that it can be found in the scene.
        list->gameObject().tag(Reticles_MasterList::kTag);
        for (const std::string& name : kNames) list->_crosshairList.push_back(engine::Sprite::Create(name));
        rig = ViewRig::Build();
        WeaponStatus* sniper = ViewRig::Arm(rig.slots[0], 6, 5, 5);
        engine::GameObject* scope = ViewRig::Child("Scope", &sniper->gameObject());
        selector = scope->AddComponent<CrossHairSelector_OnWeapon>();
        scopeCamera = ViewRig::Child("Scope Camera", scope)->AddComponent<engine::Camera>();
        // None of the letters gives 33, so reading it back means the zoom was left alone.
        scopeCamera->fieldOfView(33.0f);
        lens = ViewRig::Child("Reticle", scope)->AddComponent<engine::SpriteRenderer>();
    }
    // A lens without a sprite reads as "none", a name no crosshair has.
    std::string Shown() const { return lens->sprite() ? lens->sprite()->name() : std::string("none"); }

    ViewRig rig;
    CrossHairSelector_OnWeapon* selector = nullptr;
    engine::Camera* scopeCamera = nullptr;
    engine::SpriteRenderer* lens = nullptr;
};

TEST_F(ReticleTest, OwnedCrosshairsCycleInTheRecordsOrderAndWrap) {
    LoadScope({0, 3, 5});
    std::vector<std::string> seen{Shown()};
    // Three steps for three owned ids: 0 to 3, 3 to 5, and from 5 round to 0 again.
    for (int i = 0; i < 3; ++i) {
        selector->ScrollThroughReticles();
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Red Dot", "Acog", "Sniper Dot", "Red Dot"}));
}

TEST_F(ReticleTest, AnIdOutsideTheListIsSkipped) {
    LoadScope({0, 99, -1, 2});
    // The list has six entries, so 99 and -1 are dropped when the owned ones are gathered, leaving
    // ids 0 and 2.
    ASSERT_EQ(selector->ownedReticles.size(), 2u);
    // A single step lands on id 2, so the dropped ids leave no empty stops in the cycle.
    selector->ScrollThroughReticles();
    EXPECT_EQ(Shown(), "Sniper Cross");
}

TEST_F(ReticleTest, NothingOwnedKeepsTheScopesReticleAndZoom) {
    LoadScope({});
    EXPECT_EQ(Shown(), "none");
    // Stepping through an empty selection must not index or divide by its size; lens and zoom stay
    // as built.
    selector->ScrollThroughReticles();
    EXPECT_EQ(Shown(), "none");
    EXPECT_FLOAT_EQ(scopeCamera->fieldOfView(), 33.0f);
}

// A row for both zoom tables below; the id is also the index into kNames.
struct ZoomCase {
    const char* name;
    int id;  // an owned crosshair shown first
    float fieldOfView;
};

class SelectorZoom : public ReticleTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(SelectorZoom, FollowsTheFirstLetterOfTheShownCrosshair) {
    // With one crosshair owned it is the one shown from the start, so no scrolling is needed to
    // reach it.
    LoadScope({GetParam().id});
    EXPECT_FLOAT_EQ(scopeCamera->fieldOfView(), GetParam().fieldOfView);
}

// Xeno starts with none of the known letters, so it leaves the camera at 33.
INSTANTIATE_TEST_SUITE_P(Letters, SelectorZoom,
                         ::testing::Values(ZoomCase{"R", 0, 20.0f}, ZoomCase{"S", 2, 3.0f}, ZoomCase{"A", 3, 9.0f},
                                           ZoomCase{"OtherKeepsTheZoom", 1, 33.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReticleTest, AnEmptyNameKeepsTheZoom) {
    LoadScope({0});
    // There is no first letter to read, so the 20 set by Red Dot has to stay.
    selector->ScopeFOV("");
    EXPECT_FLOAT_EQ(scopeCamera->fieldOfView(), 20.0f);
    // Only the first letter counts; the rest of the name need not match a crosshair.
    selector->ScopeFOV("Sx");
    EXPECT_FLOAT_EQ(scopeCamera->fieldOfView(), 3.0f);
}

// Derives from the plain view fixture: the manager works from its own sprite and needs neither the
// master list nor a weapon.
class ZoomManagerTable : public ViewFixture, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomManagerTable, ZoomsTheCameraBesideItByItsOwnTable) {
    engine::Camera* camera = nullptr;
    Load("ZoomManager", [&] {
        engine::GameObject* scope = engine::GameObject::Create("Scope");
        // The camera is a sibling of the manager, not its child, so it has to be found through the
        // shared parent.
        camera = ViewRig::Child("Scope Camera", scope)->AddComponent<engine::Camera>();
        camera->fieldOfView(33.0f);
        auto* manager = ViewRig::Child("Zoom", scope)->AddComponent<ReticleZoomManager>();
        manager->reticle = engine::Sprite::Create(kNames[static_cast<std::size_t>(GetParam().id)]);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), GetParam().fieldOfView);
}

// Not the selector's numbers: here R gives 10 instead of 20 and S gives 4 instead of 3, while A is
// 9 in both. The two tables must be changed separately.
INSTANTIATE_TEST_SUITE_P(Letters, ZoomManagerTable,
                         ::testing::Values(ZoomCase{"R", 0, 10.0f}, ZoomCase{"S", 2, 4.0f}, ZoomCase{"A", 3, 9.0f},
                                           ZoomCase{"OtherKeepsTheZoom", 1, 33.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReticleSliderTest : public ReticleTest {
protected:
    void SetUp() override {
        ReticleTest::SetUp();
        LoadScopeWithSlider();
    }
    void LoadScopeWithSlider() {
        Player_Data::BoughtCrosshairs({0, 3, 5});
        Load("ReticleSlider", [this] {
            BuildScope();
            // The changer on an always-active parent, the slider below it.
            engine::GameObject* changer = engine::GameObject::Create("Reticle Changer");
            enabler = changer->AddComponent<ReticleChanger_Enabler>();
            slider = ViewRig::Child("Reticle Slider", changer)->AddComponent<engine::Slider>();
            // The parent stays active while the slider is hidden, so the changer keeps running and
            // can show the slider again.
            enabler->reticleChanger = slider;
        });
        // Both flags are needed for the slider to be shown, so every slider test begins with a
        // scoped weapon being aimed.
        Utility_MasterClass::scopedWeapon = true;
        Utility_MasterClass::aimDownTheScope = true;
        Frames(1);
    }
    ReticleChanger_Enabler* enabler = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(ReticleSliderTest, AFullPushChangesOnceAndAgainOnlyAfterDraining) {
    slider->value(1.0f);
    Frames(1);
    // One full push moves one step, from id 0 to id 3, and locks the slider until it has drained.
    EXPECT_EQ(Shown(), "Acog");
    EXPECT_FALSE(slider->interactable());
    // Pushed full again before it drained: no second change.
    Frames(5);
    // Five frames drain only about a third, so the slider is still locked when it is set back to
    // full.
    slider->value(1.0f);
    Frames(1);
    EXPECT_EQ(Shown(), "Acog");
    // 4 per second: a quarter second drains it.
    Frames(16);
    // From full the drain takes 15 frames, so the 16 above, after the one already run, are enough
    // to reach zero and unlock it.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(slider->interactable());
    slider->value(1.0f);
    Frames(1);
    EXPECT_EQ(Shown(), "Sniper Dot");
}

TEST_F(ReticleSliderTest, HiddenUnlessAScopedWeaponAimsAndShownAgainAfter) {
    Utility_MasterClass::aimDownTheScope = false;
    Frames(1);
    EXPECT_FALSE(slider->gameObject().activeSelf());
    Utility_MasterClass::aimDownTheScope = true;
    Frames(1);
    EXPECT_TRUE(slider->gameObject().activeSelf());
    // Aiming is still on here, so the missing scoped weapon alone hides the slider.
    Utility_MasterClass::scopedWeapon = false;
    Frames(1);
    EXPECT_FALSE(slider->gameObject().activeSelf());
}

TEST_F(ReticleSliderTest, AScopedWeaponWithoutASelectorChangesNothing) {
    // Only the selector component goes; the weapon and its lens remain, so the last shown
    // crosshair can still be read.
    engine::Object::Destroy(selector);
    Frames(1);
    slider->value(1.0f);
    Frames(1);
    // The push is used up although nothing could change, so it is not tried again on every frame.
    EXPECT_TRUE(enabler->changedReticle);
    EXPECT_EQ(Shown(), "Red Dot");
}

TEST_F(ViewFixture, TheHudCrosshairShowsExactlyWhileNotAiming) {
    engine::Image* crosshair = nullptr;
    Load("Crosshair", [&] {
        crosshair = engine::GameObject::Create("Crosshair")->AddComponent<engine::Image>();
        // The script sits on the same object as its image, and the test reads the image's enabled
        // flag rather than whether the object is active. Deactivating the object would stop the
        // script, and it could not bring the crosshair back.
        crosshair->gameObject().AddComponent<ReticleControl>()->reticle = crosshair;
    });
    Frames(1);
    EXPECT_TRUE(crosshair->enabled());
    Utility_MasterClass::aimDownTheScope = true;
    Frames(1);
    EXPECT_FALSE(crosshair->enabled());
}

}  // namespace
