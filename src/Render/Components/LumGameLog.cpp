/*
 * Shows log rows as a column of texts that scrolls inside a fixed container. Render reads and
 * orders the rows through GetGameLog, then creates a title and a content text for each and stacks
 * them by their heights. Wheel and drag input both ask ScrollRoom how far the column may go and
 * then shift it with MoveRows. The row list is the shared state: it alternates title and content
 * from top to bottom, and the scrolling code relies on its first and last entries.
 */
#include "Render/Components/LumGameLog.h"

#include <algorithm>

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Render/Components/LumText.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

namespace {

// Half of the design size: with the row texts' own web-to-stage conversion, the first row's
// top-left corner lands on the log's top-left corner.
constexpr float kHalfWidth = 960;
constexpr float kHalfHeight = 540;

// Ids may be stored as integers, fractions (cut to whole, 3.9 gives 3) or strings. A row with no
// usable id counts as 0 and so sorts before positive ids in ascending order.
int64_t RowId(const Core::Json& row) {
    const auto found = row.find("id");
    if (found == row.end()) return 0;
    if (found->is_number_integer()) return found->get<int64_t>();
    if (found->is_number()) return static_cast<int64_t>(found->get<double>());
    if (found->is_string()) return Utils::Long::FromString(found->get_ref<const std::string&>());
    return 0;
}

// A value that is not a string is shown as its JSON text, so the number 12 appears as "12".
std::string RowText(const Core::Json& row, const char* field) {
    const auto found = row.find(field);
    if (found == row.end() || found->is_null()) return "";
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

}  // namespace

LumGameLog::LumGameLog(IStageScene& scene, const Element& element) : LumGameObject(scene, element, "gameLog") {
    // Called from this constructor and not from the base's, because only now do the virtual
    // Prepare and Render calls reach this class.
    Construct();
}

// Destroy must run here: in the base destructor the virtual OnDestroyed would no longer reach this
// class, and the rows would not be torn down. If the owner already called it, the second call
// returns at once.
LumGameLog::~LumGameLog() { Destroy(); }

// Selection and display order are separate steps. With ids 1 to 5, first 2, order "desc" and
// resultOrder "asc", the rows 5 and 4 are picked and then returned as 4, 5.
std::vector<Core::Json> LumGameLog::GetGameLog(int first, const std::string& order, const std::string& resultOrder) {
    std::vector<Core::Json> rows;
    const auto dao = Models::Db::GetDao("sys", "game_log");
    const Core::Json& table = dao->Get();
    if (table.is_array()) rows.assign(table.begin(), table.end());
    const auto ascending = [](const Core::Json& a, const Core::Json& b) { return RowId(a) < RowId(b); };
    std::stable_sort(rows.begin(), rows.end(), ascending);
    if (order != "asc") std::reverse(rows.begin(), rows.end());
    // The minimum keeps resize from padding a short table with null rows; a zero or negative count
    // leaves none.
    rows.resize(first > 0 ? std::min(rows.size(), size_t(first)) : 0);
    if (resultOrder == "asc") {
        std::stable_sort(rows.begin(), rows.end(), ascending);
    } else if (resultOrder == "desc") {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Core::Json& a, const Core::Json& b) { return RowId(a) > RowId(b); });
    }
    return rows;
}

void LumGameLog::Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) {
    const Structs::JsonMap props = propsT ? propsT : InheritedPropsT();
    // The container, background, mask and wheel hook are built on the first render only; later
    // renders reuse them and replace just the rows.
    if (!_container) {
        _container = Platform::Scene::Object::Create(GetFormattedId());
        _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        _rectTransform = _container;
        _uImg_bg = new Platform::Ui::Image(_container.Item());
        _uImg_bg->SetColor(QColor::fromRgbF(0, 0, 0, 1.0f / 255));
        _mask = new Platform::Ui::Mask(_container.Item());
        _mask->SetActive(true);
        auto* wheel = _container.AddComponent<EventHandlers::MouseHandler>();
        // The listener captures a raw this, so it checks the token first. Destroy drops the token,
        // and a late wheel event then does nothing.
        std::weak_ptr<const bool> alive = AliveToken();
        wheel_ = std::make_shared<const std::function<void(float)>>([this, alive](float scrollY) {
            if (alive.lock()) OnMouseWheel(scrollY);
        });
        wheel->OnMouseWheel.Add(wheel_);
    }
    // Fresh rows are laid out from the top again, so a render discards the reader's scroll
    // position.
    for (const auto& row : _elements) row->Destroy();
    _elements.clear();

    const auto expand = [&](const Core::Text& text) { return Models::TypeString::Stringlize(text.View(), props); };
    const int first = Utils::Number::FromString(expand(_config.gameLogFirst));
    const std::string order = expand(_config.gameLogOrder);
    const std::string resultOrder = expand(_config.gameLogResultOrder);
    const auto rows = GetGameLog(first, order, resultOrder);

    const float width = elementConfig.width;
    const float height = elementConfig.height;
    _config.titleStyle.Mut().width = Utils::Float::ToString(width);
    _config.contentStyle.Mut().width = Utils::Float::ToString(width);
    float offset = 0;
    for (const auto& row : rows) {
        auto title = AddLumText();
        auto content = AddLumText();
        Element titleRecord;
        titleRecord.text = RowText(row, "title");
        // For a log 800 wide and 600 high, the first title gets x = 960 - 400 = 560 and y = 0 +
        // 540 - 300 = 240.
        titleRecord.x = Utils::Float::ToString(kHalfWidth - width / 2);
        titleRecord.y = Utils::Float::ToString(offset + kHalfHeight - height / 2);
        titleRecord.style = _config.titleStyle.Get();
        title->PatchConfig(titleRecord);
        title->Render(props, forTranslate, stopAllAnimations);
        // Read only after the title has rendered, because the content is placed directly below it.
        // A title of 30, a content of 60 and the margin of 50 put the next row 140 lower.
        const float titleHeight = title->GetTextConfig().height;

        Element contentRecord;
        contentRecord.text = RowText(row, "content");
        contentRecord.x = titleRecord.x;
        contentRecord.y = Utils::Float::ToString(offset + titleHeight + kHalfHeight - height / 2);
        contentRecord.style = _config.contentStyle.Get();
        content->PatchConfig(contentRecord);
        content->Render(props, forTranslate, stopAllAnimations);
        const float contentHeight = content->GetTextConfig().height;
        offset += titleHeight + contentHeight + float(marginBottom);
    }
    // Ascending results end with the highest id, so the view opens at that end; other orders stay
    // at the top.
    if (resultOrder == "asc") ScrollToBottom();

    _container.SetBlocksRaycasts(hasClickEvent);
    _container.SetAlpha(elementConfig.alpha);
    SetAngle(elementConfig.angle);
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    _rectTransform.SetSizeDelta({width, height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    _container.SetActive(elementConfig.visible);
    // The log takes input without any job binding an event, since dragging needs the hooks. This
    // acts once; on later renders the hit blocking comes from hasClickEvent above.
    InputEnable();
    PostRender();
}

std::shared_ptr<LumText> LumGameLog::AddLumText() {
    auto text = std::make_shared<LumText>(*_scene, Element());
    if (auto object = text->GetGameObject()) object.SetParent(_container, false);
    _elements.push_back(text);
    // Lets the row's own InputEnable look up the log as its parent.
    text->parentId = GetId().Str();
    return text;
}

void LumGameLog::ScrollToBottom() {
    if (_elements.empty()) return;
    const auto last = _elements.back()->GetGameObject();
    const double y = last.AnchoredPosition().y;
    const double h = last.SizeDelta().y;
    // A last row at y -400 with height 100 gives 100 + 400 - 350 = 150. The maximum prevents a
    // downward move. Going through OnScrollY also stops quick play and drops a move that exceeds
    // the room.
    OnScrollY(static_cast<float>(std::max(0.0, h - y - 350)));
}

void LumGameLog::StopQuickPlay() {
    EnginePlayState::preventQuickPlay = true;
    if (HideQuickPlayRing) HideQuickPlayRing();
}

std::optional<LumGameLog::Room> LumGameLog::ScrollRoom() const {
    if (_elements.empty()) return std::nullopt;
    const double top = _elements.front()->GetGameObject().AnchoredPosition().y;
    const auto last = _elements.back()->GetGameObject();
    const double bottom = last.AnchoredPosition().y + last.SizeDelta().y;
    // With a height of 600, half is 300. A first row at 300 gives a least of 0; a last row at -900
    // with height 100 gives a greatest of 300 + 800 = 1100.
    const double half = elementConfig.height / 2;
    // The first row may not come down past the centre line, nor the last row go up past it.
    return Room{half - top, half - bottom};
}

// Shifts the rows and not the container, so the clipping rectangle stays where it is.
void LumGameLog::MoveRows(double deltaY) {
    for (const auto& row : _elements) {
        auto object = row->GetGameObject();
        auto at = object.AnchoredPosition();
        at.y += deltaY;
        object.SetAnchoredPosition(at);
    }
}

void LumGameLog::OnScrollY(float deltaY) {
    StopQuickPlay();
    const auto room = ScrollRoom();
    // A delta outside the room is dropped whole, not shortened. If least exceeds greatest, no
    // delta passes.
    if (room && deltaY >= room->least && deltaY <= room->greatest) MoveRows(deltaY);
}

void LumGameLog::OnMouseWheel(float notches) {
    StopQuickPlay();
    // A notch is a large step, so the last one towards either end goes as far as there is room.
    const auto room = ScrollRoom();
    // std::clamp requires least <= greatest, hence the test. With a least of -100, one positive
    // notch asks for -240 and moves -100.
    if (room && room->least <= room->greatest)
        MoveRows(std::clamp(-double(notches) * kWheelStep, room->least, room->greatest));
}

void LumGameLog::OnBindingDefaultEventHandler(EventHandlers::PointerHandler*,
                                              EventHandlers::DragDropHandler* dragDropHandler) {
    try {
        // Thrown only to reach the handler below: a missing hook is logged and the render goes on
        // without drag scrolling.
        if (!dragDropHandler) throw std::runtime_error("no drag hook");
        std::weak_ptr<const bool> alive = AliveToken();
        DefaultOnDrag = EventHandlers::MakePointerAction([this, alive](PointerEventData& event) {
            if (alive.lock()) OnScrollY(static_cast<float>(event.delta.y));
        });
        dragDropHandler->OnDragHandler.Add(DefaultOnDrag);
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("Installing drag scrolling failed : ") + error.what());
    }
}

void LumGameLog::OnDestroyed() {
    LumGameObject::OnDestroyed();
    // The rows are children of the container, so they are torn down while it still exists.
    for (const auto& row : _elements) row->Destroy();
    _elements.clear();
    if (_container) _container.Destroy();
}

}  // namespace Render::Components::GameObjects
