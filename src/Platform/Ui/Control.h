#pragma once
// The base of the UI controls. A control is a plain Qt Quick item that covers its
// parent item (a scene object, or any item) and follows the parent's size; it
// adds what it draws or does to that rectangle. `raycastTarget` tells the input
// layer whether a pointer over the control hits it.
#include <QQuickItem>

namespace Platform::Ui {

class Control : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool raycastTarget READ RaycastTarget WRITE SetRaycastTarget NOTIFY raycastTargetChanged)

public:
    explicit Control(QQuickItem* parent = nullptr, bool raycastTarget = true);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);

signals:
    void raycastTargetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void FollowParent();

    bool raycastTarget_;
    QMetaObject::Connection widthConnection_;
    QMetaObject::Connection heightConnection_;
};

}  // namespace Platform::Ui
