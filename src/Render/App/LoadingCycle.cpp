/*
 * Builds the ring from scene objects and keeps one instance reachable through a static pointer.
 * Singleton hands it out, building it hidden if need be; SetFill then sets the tip's language,
 * shows the ring and passes the fraction to the mask, while FollowCursor moves it separately. The
 * dark mask shrinks as the fraction grows, so progress is the part of the ring left bare.
 */
#include "Render/App/LoadingCycle.h"

#include <QPainter>

#include <algorithm>

#include "Platform/Scene/Input.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Ui/Fonts.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Render/Assets/Request.h"

namespace Render::View::LoadingView {

using Platform::Scene::Object;
using Platform::Scene::Vec2;

namespace {

// Above every canvas of the engine.
constexpr int kTopSortingOrder = 32767;
constexpr double kRingSize = 140;

// The pen is 14 wide and centred on the outline, so it reaches 7 beyond the ellipse: 7 to 121
// becomes 0 to 128, and the stroke fills the picture without being cut off.
QImage RingPicture() {
    QImage ring(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 14));
    painter.drawEllipse(QRectF(7, 7, 114, 114));
    return ring;
}

}  // namespace

LoadingCycle::~LoadingCycle() {
    // A ring made by calling Build directly may not be the held one, and its end must not clear
    // the pointer to another.
    if (_singleton == this) _singleton = nullptr;
}

LoadingCycle* LoadingCycle::Singleton() {
    if (_singleton && _singleton->GetObject() && !_singleton->Destroying()) return _singleton;
    _singleton = nullptr;
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return nullptr;
    if (auto* found = stage->Scenes().FindComponent<LoadingCycle>()) return _singleton = found;

    Object view = Object::Create("LoadingView");
    if (!view) return nullptr;
    view.SetCanvasScaler({});
    view.SetSortingOrder(kTopSortingOrder);
    // Nothing on this canvas takes the pointer: the ring follows it and must not catch it.
    view.SetBlocksRaycasts(false);
    // A ring from Build is hidden while the stage search finds active ones, so later calls reach
    // it through this pointer. If Build fails, null is stored and the next call tries again.
    _singleton = Build(view);
    return _singleton;
}

LoadingCycle* LoadingCycle::Build(Object parent) {
    Object ring = Object::Create("LoadingCycle(Clone)", parent);
    if (!ring) return nullptr;
    ring.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    ring.SetSizeDelta({kRingSize, kRingSize});
    ring.SetLocalPosition({0, 0});

    // Painted once, on the first build, and shared by both images, so the mask has exactly the
    // ring's outline.
    static const Platform::Ui::Sprite picture(RingPicture());
    auto* track = new Platform::Ui::Image(Object::CreateFilling("Ring", ring).Item());
    track->SetSprite(picture);
    track->SetRaycastTarget(false);

    auto* mask = new Platform::Ui::Image(Object::CreateFilling("Mask", ring).Item());
    mask->SetSprite(picture);
    mask->SetColor(QColor(0, 0, 0, 170));
    mask->SetType(Platform::Ui::ImageType::Filled);
    mask->SetFillMethod(Platform::Ui::FillMethod::Radial360);
    mask->SetFillOrigin(2);  // the top
    // The mask runs anticlockwise from the top, so what it uncovers grows clockwise from there: at
    // a percentage of 0.25 the mask keeps 0.75 and the upper right quarter is bare.
    mask->SetFillClockwise(false);
    mask->SetFillAmount(1);
    mask->SetRaycastTarget(false);

    Object tipObject = Object::Create("Tip", ring);
    tipObject.SetAnchors({0.5, 0}, {0.5, 0});
    // The tip hangs by its top edge from the ring's bottom edge, and the offset below leaves 12
    // units between them.
    tipObject.SetPivot({0.5, 1});
    tipObject.SetSizeDelta({600, 48});
    tipObject.SetAnchoredPosition({0, -12});
    auto* text = new Platform::Ui::Text(tipObject.Item());
    text->SetFontSize(28);
    text->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text->SetColor(Qt::white);
    text->SetOutline(QColor(0, 0, 0, 200), 2);
    text->SetRaycastTarget(false);

    auto* cycle = ring.AddComponent<LoadingCycle>();
    cycle->UImg_Mask = mask;
    cycle->tip = text;
    // Hidden until a fill is set: the engine fetches the ring as it starts, long before a press.
    ring.SetActive(false);
    return cycle;
}

void LoadingCycle::SetCurrentPercentage(float percentage) {
    currentPercentage_ = std::clamp(percentage, 0.0f, 1.0f);
    if (UImg_Mask) UImg_Mask->SetFillAmount(1.0 - currentPercentage_);
}

void LoadingCycle::SetFill(float percentage, std::string_view lang) {
    SetLang(lang);
    Display(true);
    SetCurrentPercentage(percentage);
}

void LoadingCycle::Display(bool display) { GetObject().SetActive(display); }

void LoadingCycle::FollowCursor() {
    Object ring = GetObject();
    Object parent = ring.Parent();
    if (!parent) return;
    // The ring's position is relative to its parent, so the pointer's screen position is converted
    // into the parent's space first.
    ring.SetLocalPosition(parent.ScreenToLocal(Platform::Scene::Input::Main().MousePosition()));
}

void LoadingCycle::SetLang(std::string_view lang) {
    if (!tip) {
        if (Object found = GetObject().Find("Tip"); found && found.Item()) {
            for (auto* child : found.Item()->childItems()) {
                if (auto* text = qobject_cast<Platform::Ui::Text*>(child)) tip = text;
            }
        }
    }
    // Stored before the text is looked up, because GetLangConfigValue reads this key, and before
    // the tip is tested, so Lang() reports it even without a tip.
    _lang = Popup::LocaleKey(lang);
    std::string font(Platform::Ui::Fonts::DefaultName);
    const auto& fonts = FontFamily();
    // An unknown code takes the Default entry's font. A known locale with no entry, such as DE_DE,
    // finds nothing here and keeps Fonts::DefaultName.
    if (auto found = fonts.find(Popup::ParseLocale(_lang).value_or(ELocaleType::Default)); found != fonts.end())
        font = found->second;
    if (!tip) return;
    tip->SetText(QString::fromStdString(GetLangConfigValue("tip")));
    Request::LoadFont(font, [&](const std::optional<QFont>& loaded) {
        if (loaded) tip->SetFontName(QString::fromStdString(font));
    });
}

std::string LoadingCycle::GetLangConfigValue(std::string_view key) const {
    const auto& tables = LangConfig();
    // The Default table is tried when the locale's own lacks the key: IT_IT has an empty table, so
    // "tip" gives "Fast-Forward". If the locale is already Default, the second pass repeats the
    // first and changes nothing.
    for (ELocaleType locale : {Popup::ParseLocale(_lang).value_or(ELocaleType::Default), ELocaleType::Default}) {
        auto table = tables.find(locale);
        if (table == tables.end()) continue;
        if (auto entry = table->second.find(key); entry != table->second.end()) return entry->second;
    }
    return {};
}

const std::map<ELocaleType, std::map<std::string, std::string, std::less<>>>& LoadingCycle::LangConfig() {
    using E = ELocaleType;
    static const std::map<E, std::map<std::string, std::string, std::less<>>> tables{
        {E::Default, {{"tip", "Fast-Forward"}}},
        {E::DE_DE, {{"tip", "Schneller Vorlauf"}}},
        {E::EN_US, {{"tip", "Fast-Forward"}}},
        {E::ES_ES, {{"tip", "Avance rápido"}}},
        {E::FR_FR, {{"tip", "Accélérer"}}},
        {E::IT_IT, {}},
        {E::JA_JP, {{"tip", "長押しで早送り"}}},
        {E::KO_KR, {{"tip", "빨리감기"}}},
        {E::PL_PL, {}},
        {E::PT_BR, {{"tip", "Avançar"}}},
        {E::RU_RU, {{"tip", "Перемотать вперед"}}},
        {E::TH_TH, {{"tip", "กรอไปข้างหน้า"}}},
        {E::TR_TR, {{"tip", "ileri sar"}}},
        {E::VI_VN, {{"tip", "Tua nhanh về phía trước"}}},
        {E::ZH_CN, {{"tip", "长按快进"}}},
        {E::ZH_TW, {{"tip", "長按快進"}}},
    };
    return tables;
}

const std::map<ELocaleType, std::string>& LoadingCycle::FontFamily() {
    using E = ELocaleType;
    static const std::map<E, std::string> fonts{
        {E::Default, "NotoSans-Medium"},   {E::JA_JP, "NotoSansCJKjp-Medium"}, {E::KO_KR, "NotoSansCJKkr-Medium"},
        {E::TH_TH, "NotoSansThai-Medium"}, {E::ZH_CN, "NotoSansCJKsc-Medium"}, {E::ZH_TW, "NotoSansCJKtc-Medium"},
    };
    return fonts;
}

}  // namespace Render::View::LoadingView
