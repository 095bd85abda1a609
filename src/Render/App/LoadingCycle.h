#pragma once
// The fast-forward ring: a circular indicator that fills up while the player
// holds the fast-forward input, follows the pointer, and shows a tip in the
// player's language under it.
//
// The ring in use is found on the stage or built there on first use (see
// Singleton); it belongs to the scene it was built in and goes with it. Its
// object owns the component. Main thread only.
#include <map>
#include <string>
#include <string_view>

#include <QPointer>

#include "Platform/Scene/Component.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Render/App/PopupLocale.h"

namespace Render::View::LoadingView {

using ELocaleType = Popup::ELocaleType;

/// What drives the ring needs of it.
class ILoadingView {
public:
    /// The fill last set, 0 to 1.
    virtual float CurrentPercentage() const = 0;
    /// Shows the ring filled to `percentage` (clamped to 0..1), its tip in `lang`.
    virtual void SetFill(float percentage, std::string_view lang) = 0;
    virtual void Display(bool display) = 0;

protected:
    ~ILoadingView() = default;
};

class LoadingCycle : public Platform::Scene::Component, public ILoadingView {
public:
    LoadingCycle() = default;
    ~LoadingCycle() override;

    /// The ring in use: the one held while it lives, else the first active ring on the
    /// stage, else a new one on a canvas named "LoadingView" that draws above every
    /// engine canvas. None only when there is no stage to build it on.
    static LoadingCycle* Singleton();

    /// Builds a hidden ring object named "LoadingCycle(Clone)" under `parent`: the ring, the
    /// mask over it and the "Tip" text below.
    static LoadingCycle* Build(Platform::Scene::Object parent);

    float CurrentPercentage() const override { return currentPercentage_; }
    /// Stores the fill, clamped to 0..1, and uncovers that much of the ring.
    void SetCurrentPercentage(float percentage);
    void SetFill(float percentage, std::string_view lang) override;
    void Display(bool display) override;
    /// Puts the ring at the pointer.
    void FollowCursor();
    /// Sets the tip's text and font for a language code ("zh-TW", "en_US", "default").
    void SetLang(std::string_view lang);
    /// The text of `key` in the current language, else in the default table; "" when neither has it.
    std::string GetLangConfigValue(std::string_view key) const;
    /// The locale key last set ("zh_tw"); "default" at first.
    const std::string& Lang() const { return _lang; }

    /// Tip texts per locale; a locale without its own text uses the Default table.
    static const std::map<ELocaleType, std::map<std::string, std::string, std::less<>>>& LangConfig();
    /// Built-in font per locale; a locale without one uses the Default font.
    static const std::map<ELocaleType, std::string>& FontFamily();

    /// The mask over the ring: its fill is the part not yet reached.
    QPointer<Platform::Ui::Image> UImg_Mask;
    /// The tip under the ring; found on first use when not set.
    QPointer<Platform::Ui::Text> tip;

private:
    static inline LoadingCycle* _singleton = nullptr;
    float currentPercentage_ = 0;
    std::string _lang = "default";
};

}  // namespace Render::View::LoadingView
