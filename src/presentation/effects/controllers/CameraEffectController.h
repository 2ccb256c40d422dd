#pragma once

#include "engine/render/Camera.h"
#include "presentation/effects/controllers/EffectController.h"

namespace Orivale3D::DesignStudio::IFX {

/// The controller of an image effect on the main camera, which only the photo studio shows.
template <class Effect>
class CameraEffectController : public EffectController {
public:
    bool IsValid() const final {
        Effect* effect = CameraEffect();
        return effect && effect->CheckResources();
    }

    void ValidateEffect() final {
        if (!CheckSupport()) return;
        OfferButton(true);
        ShowActiveIcon(IsStoredOn());
        SetQualityForRealtime();
        ApplyStoredLook();
    }
    /// Switches the effect off, and stores the look of a reset.
    void ResetEffect() final {
        StoreOff();
        StoreResetLook();
        ValidateEffect();
    }
    void DisableEffect(bool isPhotostudio) final {
        if (isPhotostudio) SwitchEffect(false);
    }
    void RestoreEffect(bool isPhotostudio) final {
        if (isPhotostudio) SwitchEffect(IsStoredOn());
    }

protected:
    /// What a controller takes when it is created.
    static Kiln::Ref<Effect> FindCameraEffect() {
        const Kiln::Camera* camera = Kiln::Camera::Main();
        return camera ? camera->GetComponent<Effect>() : nullptr;
    }
    void OnDisable() override { SwitchEffect(false); }

    void SwitchEffect(bool on) const {
        if (Effect* effect = CameraEffect()) effect->SetEnabled(on);
    }
    /// Withdraws an effect that cannot run.
    bool CheckSupport() {
        if (IsValid()) return true;
        OfferButton(false);
        StoreOff();
        SwitchEffect(false);
        return false;
    }
    void ShowStoredState() const {
        SwitchEffect(IsStoredOn());
        ShowActiveIcon(IsStoredOn());
    }
    virtual void ApplyStoredLook() = 0;

private:
    /// The main camera's, or none.
    virtual Effect* CameraEffect() const = 0;
    virtual bool IsStoredOn() const = 0;
    virtual void StoreOff() = 0;
    /// What a reset stores besides switching the effect off.
    virtual void StoreResetLook() {}
};

/// A camera effect whose amount also switches it: it is on while the amount is above 0.
template <class Effect, float StudioLook::* Amount, bool StudioLook::* IsOn>
class AmountEffectController : public CameraEffectController<Effect> {
protected:
    using Stored = StoredAmount<Amount, IsOn>;

    /// Stores the amount, and shows it unless the effect cannot run here.
    void SetAmount(float amount) {
        Stored::Set(amount);
        if (this->CheckSupport()) this->ApplyStoredLook();
    }

private:
    bool IsStoredOn() const final { return Stored::IsSwitchedOn(); }
    void StoreOff() final { Stored::SwitchOff(); }
};

}  // namespace Orivale3D::DesignStudio::IFX
