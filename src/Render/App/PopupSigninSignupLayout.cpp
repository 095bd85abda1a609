// The sign-in popup's objects and layout in the engine scene: a dimmed stage, a
// card with the title, the two fields, the error line, the two buttons, the reset
// link and the tip, and a close button in the card's corner. Sizes are design
// units of the 1920 by 1080 canvas.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>

#include "Core/Log.h"
#include "Platform/Ui/Fonts.h"
#include "Platform/Ui/Image.h"
#include "Render/App/Popup.h"
#include "Render/App/PopupSigninSignup.h"

namespace Render::View::Popup {

using Platform::Scene::Object;
using Platform::Scene::Vec2;
using Platform::Ui::TextAnchor;

namespace {

// The engine's look: white type on dark glass, the store's teal for actions.
const QColor kScrim(0, 0, 0, 150);
// The fourth value is the alpha out of 255: the card is almost opaque, its edge a faint line.
const QColor kCard(29, 34, 38, 252);
const QColor kCardEdge(255, 255, 255, 28);
const QColor kField(42, 48, 53);
const QColor kFieldEdge(74, 83, 90);
const QColor kPrimary(0x1F, 0x6F, 0x78);
const QColor kPrimaryEdge(0x3A, 0x9C, 0xA6);
const QColor kLink(0x7F, 0xD1, 0xD9);
const QColor kText(Qt::white);
const QColor kMuted(0xA7, 0xAD, 0xB3);
const QColor kError(0xFF, 0x8A, 0x7A);

constexpr double kCardWidth = 860;
constexpr double kCardHeight = 900;
// Rows are centred in the card, which leaves (860 - 720) / 2 = 70 units on each side.
constexpr double kRowWidth = 720;
constexpr double kRowHeight = 96;
// Must equal the left and right margins of 28 written in the text input's QML, or the placeholder
// will not line up with the typed text.
constexpr double kInset = 28;

/// A rounded rectangle drawn for nine-slice stretching: corners of `radius` keep their shape.
Platform::Ui::Sprite Rounded(const QColor& fill, const QColor& edge, int radius) {
    // For radius 16 the image is 36 pixels wide and each border 17, which leaves 2 pixels in the
    // middle to stretch.
    const int side = radius * 2 + 4;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge.alpha() ? QPen(edge, 2) : Qt::NoPen);
    painter.setBrush(fill);
    // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the whole stroke inside
    // the image. It is also why the border is the radius plus 1.
    painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), radius, radius);
    painter.end();
    const double border = radius + 1;
    return Platform::Ui::Sprite(image, {}, QMarginsF(border, border, border, border));
}

/// The close mark: two strokes across.
Platform::Ui::Sprite Cross() {
    // The strokes span 20 to 44 of 64 pixels, so the image that takes the clicks is larger than
    // the mark.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMuted, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 20), QPointF(44, 44));
    painter.drawLine(QPointF(44, 20), QPointF(20, 44));
    return Platform::Ui::Sprite(image);
}

// Both anchors sit at the parent's centre, so the position is the offset between the two centres,
// with positive y upwards.
Object Place(const std::string& name, Object parent, Vec2 size, Vec2 position) {
    Object object = Object::Create(name, parent);
    object.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(position);
    return object;
}

// Anchored to the parent's corners, so it follows the parent's size. The inset narrows the width
// alone: 28 in a 720 row gives 664.
Object Stretch(const std::string& name, Object parent, double inset = 0) {
    Object object = Object::Create(name, parent);
    object.SetAnchors({0, 0}, {1, 1});
    object.SetSizeDelta({-2 * inset, 0});
    return object;
}

// The image becomes a child item of the object, drawn under whatever is added to the object later.
// With `target` it takes the pointer.
Platform::Ui::Image* Fill(const Object& object, const Platform::Ui::Sprite& sprite, bool target = true) {
    auto* image = new Platform::Ui::Image(object.Item());
    image->SetSprite(sprite);
    image->SetType(Platform::Ui::ImageType::Sliced);
    image->SetRaycastTarget(target);
    return image;
}

Platform::Ui::Text* Label(const Object& object, double size, const QColor& color, TextAnchor anchor,
                          bool bold = false) {
    auto* text = new Platform::Ui::Text(object.Item());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(anchor);
    text->SetWrap(true);
    text->SetStyle(bold ? Platform::Ui::FontStyle::Bold : Platform::Ui::FontStyle::Normal);
    // Lets clicks on a caption fall through to the button or input below it.
    text->SetRaycastTarget(false);
    return text;
}

// The graphic may be null, as for the reset link, which has text alone.
UiButton* Button(Object object, Platform::Ui::Image* graphic) {
    auto* button = object.AddComponent<UiButton>();
    button->SetTargetGraphic(graphic);
    return button;
}

/// The engine that makes the fields' text inputs; it lives as long as the application.
QQmlEngine* InputEngine() {
    // The application owns the engine; the QPointer turns null when it is deleted, so a stale
    // engine is not returned. Without an application the result is null and the fields get no
    // input.
    static QPointer<QQmlEngine> engine;
    if (!engine && QCoreApplication::instance()) engine = new QQmlEngine(QCoreApplication::instance());
    return engine;
}

/// A one-line text input over a field, inside its inset.
void TextInput(const Object& field, bool password) {
    QQmlEngine* engine = InputEngine();
    if (!engine || !field.Item()) return;
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick\nTextInput {\n"
                                        "    anchors.fill: parent; anchors.leftMargin: 28; anchors.rightMargin: 28\n"
                                        "    verticalAlignment: TextInput.AlignVCenter; clip: true\n"
                                        "    selectByMouse: true; maximumLength: 254\n"
                                        "}\n"),
                      QUrl());
    // Creation is split so that the item has its parent before it is completed; its anchors refer
    // to that parent.
    QObject* made = component.beginCreate(engine->rootContext());
    auto* input = qobject_cast<QQuickItem*>(made);
    if (!input) {
        // Either null, which delete accepts, or an object that is no item and has no owner yet.
        delete made;
        Core::Log::Error("The sign-in popup's text input cannot be made: " + component.errorString().toStdString());
        return;
    }
    // Two parents are needed: the QObject parent deletes the input with its field, and the item
    // parent places it there and lets InputOf find it among the child items.
    input->setParent(field.Item());
    input->setParentItem(field.Item());
    component.completeCreate();
    // Set by property name, since the input's class is not public.
    input->setProperty("font", Platform::Ui::Fonts::Font(Platform::Ui::Fonts::DefaultName, 34));
    input->setProperty("color", kText);
    input->setProperty("selectionColor", kPrimary);
    input->setProperty("selectedTextColor", kText);
    if (password) {
        input->setProperty("echoMode", 2);  // TextInput.Password
        input->setProperty("passwordCharacter", QStringLiteral("\u2022"));
        input->setProperty("inputMethodHints", int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                                   Qt::ImhNoAutoUppercase));
    } else {
        input->setProperty("inputMethodHints",
                           int(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText));
    }
    // Keeps the QML engine's garbage collector from deleting the input; its field does that.
    QQmlEngine::setObjectOwnership(input, QQmlEngine::CppOwnership);
}

void Field(const std::string& name, Object parent, double y, bool password) {
    Object field = Place(name, parent, {kRowWidth, kRowHeight}, {0, y});
    Fill(field, Rounded(kField, kFieldEdge, 16));
    TextInput(field, password);
    // Added last, so it lies over the input, but it takes no clicks and they still reach the
    // input. Wrapping is turned off to keep it on one line.
    Label(Stretch("Placeholder", field, kInset), 34, kMuted, TextAnchor::MiddleLeft)->SetWrap(false);
}

}  // namespace

// The names given here are the paths Init looks up, so a renamed or moved part would be left null
// there. The parts are made first and the component last, because Init looks once.
PopupSigninSignup* PopupSigninSignup::Build(Object parent) {
    Object canvas = Object::Create("Popup", parent);
    if (!canvas) return nullptr;
    // A root canvas needs its own scaling and order; under a parent these are left out, though
    // Display still sets the order.
    if (!parent) {
        canvas.SetCanvasScaler({});
        canvas.SetSortingOrder(kSortingOrder);
        canvas.AddComponent<Popup>();
    }
    Object popup = Stretch("PopupSigninSignup", canvas);
    // The dimmed stage behind the card takes the pointer, so the game underneath gets no clicks.
    auto* scrim = new Platform::Ui::RawImage(popup.Item());
    scrim->SetColor(kScrim);

    Object card = Place("Panel", popup, {kCardWidth, kCardHeight}, {0, 0});
    Fill(card, Rounded(kCard, kCardEdge, 28));

    // The centre lies at (370, 390) and half the button is 36, so its edges stay 24 units inside
    // the card's right and top edges. Its parent is the popup, not the card, as its path in Init
    // requires.
    Object close = Place("CloseButton", popup, {72, 72}, {kCardWidth / 2 - 60, kCardHeight / 2 - 60});
    auto* cross = Fill(close, Cross());
    // The cross has no nine-slice borders, so it is drawn as a plain image.
    cross->SetType(Platform::Ui::ImageType::Simple);
    Button(close, cross);

    Label(Place("Title", popup, {kRowWidth, 90}, {0, 330}), 60, kText, TextAnchor::MiddleCenter, true);
    Field("Username", popup, 200, false);
    // Centres 116 apart with rows 96 high leave a gap of 20 between the fields.
    Field("Password", popup, 84, true);
    // Spans y 28 to -44, between the password field's lower edge at 36 and the sign-in button's
    // upper edge at -56, so an error moves nothing else.
    Label(Place("ErrorMsg", popup, {kRowWidth, 72}, {0, -8}), 28, kError, TextAnchor::MiddleCenter);

    Object signIn = Place("SignInButton", popup, {kRowWidth, kRowHeight}, {0, -104});
    auto* signInGraphic = Fill(signIn, Rounded(kPrimary, kPrimary, 16));
    Button(signIn, signInGraphic);
    Label(Stretch("Text", signIn), 36, kText, TextAnchor::MiddleCenter, true);

    Object signUp = Place("SignUpButton", popup, {kRowWidth, kRowHeight}, {0, -218});
    // The fill is fully transparent, so just the edge shows, while the image still takes the
    // clicks.
    auto* signUpGraphic = Fill(signUp, Rounded(QColor(0, 0, 0, 0), kPrimaryEdge, 16));
    Button(signUp, signUpGraphic);
    Label(Stretch("Text", signUp), 36, kLink, TextAnchor::MiddleCenter, true);

    // The reset link appears once a sign-in has failed on the account or its password.
    Object reset = Place("ResetPassword", popup, {kRowWidth, 56}, {0, -306});
    auto* link = Label(reset, 30, kLink, TextAnchor::MiddleCenter);
    // With no image behind it, the text itself has to take the pointer for the button to work.
    link->SetRaycastTarget(true);
    Button(reset, nullptr);
    reset.SetActive(false);

    Label(Place("Tip", popup, {kRowWidth, 96}, {0, -384}), 24, kMuted, TextAnchor::MiddleCenter);

    // Sits on the canvas and not on the part that Display hides.
    auto* component = canvas.AddComponent<PopupSigninSignup>();
    component->Init();
    // Init leaves the captions unset; this call fills them with the Default texts and hides the
    // popup until it is wanted.
    component->Display(false, "default");
    return component;
}

}  // namespace Render::View::Popup
