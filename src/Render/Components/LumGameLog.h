#pragma once
// The game log ("gameLog"): the story's backlog. It shows rows of the "sys"
// database's "game_log" table as a column of title and content texts, clipped
// to its own rectangle, and scrolls them with the mouse wheel and by dragging.
// The element picks how many rows, which ones and in which order. While the
// player scrolls the log, a long press does not fast-forward.
//
// Ownership: the scene owns the log; the log builds its own engine object (no
// pooled view), owns its row texts and destroys them, and its object, when it
// is destroyed. Every render reads the table again and rebuilds the rows.
//
// Failures: none of its own. No rows (or a count of 0) show an empty log that
// still takes the wheel and drags; a row without a title or content shows "".
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "Core/Json.h"
#include "Render/Components/LumGameObject.h"

namespace Platform::Ui {
class Image;
class Mask;
}  // namespace Platform::Ui

namespace Render::Components::GameObjects {

class LumText;

class LumGameLog final : public LumGameObject {
public:
    /// Hides the fast-forward ring that a long press may have started. The engine instance
    /// installs it; none leaves the ring alone.
    static inline std::function<void()> HideQuickPlayRing;

    LumGameLog(IStageScene& scene, const Element& element);
    ~LumGameLog() override;

    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;
    /// Drag scrolling instead of the pressed feedback.
    void OnBindingDefaultEventHandler(EventHandlers::PointerHandler* pointerHandler,
                                      EventHandlers::DragDropHandler* dragDropHandler) override;

    /// The rows of the log: the first `first` by id in `order` ("asc", else newest first),
    /// then sorted by `resultOrder` ("asc", "desc", else as they are).
    static std::vector<Core::Json> GetGameLog(int first, const std::string& order, const std::string& resultOrder);
    /// A new, empty row text under the log.
    std::shared_ptr<LumText> AddLumText();
    /// Scrolls until the bottom of the last row is 350 below the log's centre line.
    void ScrollToBottom();
    /// Moves every row up by `deltaY` unless that would pull the first row down or push the
    /// last one out at the top.
    void OnScrollY(float deltaY);
    /// Wheel notches, positive away from the player: each scrolls kWheelStep towards the
    /// earlier rows (negative towards the later ones), stopping at the first and last row.
    void OnMouseWheel(float notches);
    /// The distance of one wheel notch, about two rows.
    static constexpr float kWheelStep = 240;

    const std::vector<std::shared_ptr<LumText>>& Rows() const { return _elements; }

    /// The gap below each row.
    int marginBottom = 50;

private:
    /// The room the column has to move, as the least and greatest deltaY that OnScrollY takes.
    struct Room {
        double least, greatest;
    };
    std::optional<Room> ScrollRoom() const;
    void MoveRows(double deltaY);
    void StopQuickPlay();

    QPointer<Platform::Ui::Image> _uImg_bg;
    QPointer<Platform::Ui::Mask> _mask;
    std::vector<std::shared_ptr<LumText>> _elements;
    EventHandlers::ListenerList<float>::Listener wheel_;
};

}  // namespace Render::Components::GameObjects
