#pragma once
// A busy mark's turning, in steps.
#include <QQuickItem>
#include <QTimer>

namespace Launcher::Shared {

/// An item that turns about its centre by an eighth, eight times a second, while `running`.
/// A wait may last minutes: turning smoothly would draw the whole window at the display's
/// rate all that time, while eight steps a second cost a few frames.
class StepTurn : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool running READ Running WRITE SetRunning NOTIFY runningChanged)

public:
    static constexpr int kStepMs = 125;
    static constexpr double kStepDegrees = 45;

    explicit StepTurn(QQuickItem* parent = nullptr);

    bool Running() const { return timer_.isActive(); }
    void SetRunning(bool running);

signals:
    void runningChanged();

private:
    QTimer timer_;
};

}  // namespace Launcher::Shared
