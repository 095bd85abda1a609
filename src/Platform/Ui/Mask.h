#pragma once
// Clips what its parent item shows, children included, to the parent's
// rectangle (the scene graph clips with a scissor when the parent is upright and
// with the stencil buffer when it is rotated). The clip is rectangular: a
// picture on the same object draws inside it but does not shape it.
// Switched off, destroyed or moved to another parent, the mask gives the clip
// back as it found it.
#include <QPointer>

#include "Platform/Ui/Control.h"

namespace Platform::Ui {

class Mask : public Control {
    Q_OBJECT
    Q_PROPERTY(bool active READ Active WRITE SetActive NOTIFY activeChanged)

public:
    explicit Mask(QQuickItem* parent = nullptr);
    ~Mask() override;

    bool Active() const { return active_; }
    void SetActive(bool active);

signals:
    void activeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Release();
    void Apply();

    bool active_ = true;
    QPointer<QQuickItem> clipped_;  // the parent whose clip we set
    bool hadClip_ = false;          // its clip before we set it
};

}  // namespace Platform::Ui
