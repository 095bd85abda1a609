/*
 * Expands a text element's template and lays the result out in a view taken from a pool. Render
 * parses the style into _textConfig, hands changed text to the view and asks for the font; the
 * font callback then runs Layout, which measures the text and places it. Layout writes the
 * measured width, height and corrected y back into _textConfig, so it counts on settings Render
 * has freshly parsed. GetHeight serves Layout twice, first for a provisional size and then to
 * record the height.
 */
#include "Render/Components/LumText.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Core/Log.h"
#include "Render/Assets/Request.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Color.h"

namespace Render::Components::GameObjects {

namespace {

// "/name(...)": a function call of the template language, which takes no "$".
bool IsFunctionCall(std::string_view text) {
    // The name must be letters alone: "/name(a)" passes, while "/(a)" and "/name2(a)" do not,
    // because the scan has to stop exactly at the "(".
    if (text.size() < 2 || text[0] != '/') return false;
    size_t at = 1;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    if (at == 1 || at >= text.size() || text[at] != '(') return false;
    // The closing bracket is searched backwards from the end of the first line, so nested brackets
    // are fine, but a ")" that first comes on a later line does not count.
    const size_t lineEnd = text.find('\n', at);
    const size_t close = text.rfind(')', lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd);
    return close != std::string_view::npos && close > at;
}

void LeadingBlanksAsOneNoBreakSpace(std::string& text) {
    // Only a leading space starts the replacement, though tabs after it are swallowed too: two
    // spaces, a tab and "Hi" become one no-break space and "Hi". A text made of blanks alone
    // becomes a single no-break space.
    if (!text.starts_with(' ')) return;
    const size_t end = text.find_first_not_of(" \t");
    text.replace(0, end == std::string::npos ? text.size() : end, "\u00A0");
}

}  // namespace

// Construct is called here because virtual calls made from a base constructor would not reach
// LumText's overrides. The destructor calls Destroy for the same reason.
LumText::LumText(IStageScene& scene, const Element& element) : LumGameObject(scene, element, "text") { Construct(); }

LumText::~LumText() { Destroy(); }

Platform::Ui::Text* LumText::GetText() const { return GetView() ? _txtViewObj->GetUIContent() : nullptr; }

void LumText::Prepare() {
    _txtViewObj = View::ViewObjectManager::Get<View::ViewObjects::LumTextViewObject>();
    _txtViewObj->SetTitle(GetFormattedId());
    _container = _txtViewObj->GetContainer();
    _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    _container.SetScale({1, 1});
    if (auto* background = _txtViewObj->GetUIBackground()) {
        background->SetColor(View::ViewObjects::LumTextViewObject::HitColor());
    }
    _rectTransform = _container;
    View::ViewObjects::StopTweens(_container);
}

void LumText::Render(const Structs::JsonMap& propsT, bool, bool) {
    auto* view = GetView();
    if (!view) return;
    const Structs::JsonMap props = propsT ? propsT : InheritedPropsT();
    _textConfig = LumTextConfig(_config);
    if (_textConfig.overflow == "scroll") {
        // A scrolling text must take the pointer to be dragged.
        hasClickEvent = true;
        view->EnableScroll(true);
    }
    if (auto* background = view->GetUIBackground()) background->SetColor(_textConfig.backgroundColor);
    // Must follow the scroll check above, which may just have set hasClickEvent.
    _container.SetBlocksRaycasts(hasClickEvent);

    // Plain text such as "Hello" is expanded as "$Hello"; a function call goes in as it stands.
    const std::string source = IsFunctionCall(_textConfig.text) ? _textConfig.text : "$" + _textConfig.text;
    try {
        parsedText = Models::TypeString::Stringlize(source, props, true, false);
    } catch (const std::exception& error) {
        Core::Log::Error("Text " + GetId().Str() + " cannot be expanded: " + error.what());
        parsedText.clear();
    }
    LeadingBlanksAsOneNoBreakSpace(parsedText);
    if (parsedText != _prevText) {
        _prevText = parsedText;
        view->SetContent(parsedText);
    }

    Request::LoadFont(_textConfig.fontFamily, [this](const std::optional<QFont>&) { Layout(); });

    _container.SetAlpha(_textConfig.alpha);
    SetAngle(_textConfig.angle);
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    ApplyFlips();
    _container.SetActive(_textConfig.visible);
    view->SetVisible(_textConfig.visible);
    PostRender();
}

// Font, size, alignment and style are set before anything is measured, as the preferred width,
// line count and heights all depend on them.
void LumText::Layout() {
    auto* view = GetView();
    auto* text = GetText();
    if (!view || !text) return;
    auto& config = _textConfig;
    Platform::Scene::Object inner = view->GetContentObject();

    text->SetFontSize(config.fontSize);
    text->SetColor(config.color);
    text->SetFontName(QString::fromStdString(config.fontFamily));
    text->SetAlignment(config.align);
    text->SetStyle(config.fontStyle);
    if (config.width <= 0) config.width = float(text->PreferredWidth());
    text->SetLineSpacing(1);
    // This gives the text its wrapping width before the lines are counted; passing false leaves
    // config.height untouched for now.
    inner.SetSizeDelta({config.width + 1, GetHeight(false)});

    const float h = GetHeight(true);
    const int lines = text->LineCount();
    const float preferred = float(text->PreferredHeight());
    Platform::Scene::Vec2 position{config.x, config.y};
    if (config.isWebPosition) {
        // A text without lines has nothing to correct.
        const float correction = lines > 0 ? std::max((preferred - config.height) / float(lines), 0.0f) : 0.0f;
        // GetHeight(true) has already put the height of the lines into config.height. With font
        // size 20, one line and a preferred height of 25, that is 22.6 against an h of 25: half
        // the difference adds 1.2, the correction takes off 2.4, and y ends 1.2 smaller.
        config.y = (h - config.height) / 2 + config.y - correction;
        position = CalcAnchoredPosition(config.x + config.textOffsetX, config.y + config.textOffsetY);
    } else {
        // Centred on its position, lifted by the room above the first line.
        inner.SetAnchoredPosition({0, (fontSizeMult - 1) * float(config.fontSize)});
    }
    _rectTransform.SetSizeDelta({config.width + 1, config.height});
    _rectTransform.SetAnchoredPosition(position);
    inner.SetSizeDelta({config.width + 1, h});
    text->SetLineSpacing(0.92);
    if (config.overflow == "scroll") {
        // Read after the line spacing became 0.92, so it is the height as drawn. With whole 300
        // and h 100 the offset is -100, which brings the top edge of the centred content to +50,
        // level with the top of the box.
        const float whole = float(text->PreferredHeight());
        inner.SetSizeDelta({config.width + 1, whole});
        // The first line shows at the top; the rest is scrolled to.
        inner.SetAnchoredPosition({0, -(whole - h) / 2});
    }
    if (config.textStrokeColor.empty()) {
        view->SetOutline(Qt::black, 0);
    } else {
        // The stroke is always opaque, whatever alpha its colour text gives, and its width is
        // quartered: 4 becomes 1.
        QColor stroke(QString::fromStdString(Utils::Color::ToHex(config.textStrokeColor)));
        if (!stroke.isValid()) stroke = Qt::black;
        stroke.setAlpha(255);
        view->SetOutline(stroke, float(config.textStrokeWidth) * 0.25f);
    }
}

// Not a pure measurement: it also makes the text component visible and, on request, overwrites
// config.height.
float LumText::GetHeight(bool needUpdateHeight) {
    auto* text = GetText();
    if (!text) return _textConfig.height;
    auto& config = _textConfig;
    text->setVisible(true);
    const int lines = text->LineCount();
    const float preferred = float(text->PreferredHeight());
    const float height = config.height;
    const bool scroll = config.overflow == "scroll";
    // A text outside web positioning keeps its given height, even 0. A web text keeps a positive
    // height that is large enough, or one that scrolls; otherwise the height is worked out below.
    if (height <= 0 && !config.isWebPosition) return height;
    if (height > 0) {
        if (height >= preferred) return height;
        if (!config.isWebPosition || scroll) return height;
    }
    // At font size 20, two lines take 20 * 1.13 * 2 = 45.2. If the text prefers 50, then 50 is
    // returned while 45.2 is recorded, and Layout uses that gap to correct y.
    const float lineHeights = std::max(float(config.fontSize) * fontSizeMult * float(lines), height);
    const float result = lineHeights >= preferred || scroll ? lineHeights : preferred;
    if (needUpdateHeight) config.height = lineHeights;
    return result;
}

void LumText::OnDestroyed() {
    LumGameObject::OnDestroyed();
    ReturnView(_txtViewObj);
}

}  // namespace Render::Components::GameObjects
