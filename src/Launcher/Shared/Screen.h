#pragma once
// The base of every launcher screen, and the texts that screens show by term.
#include <QQuickItem>
#include <QString>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Core/Task.h"

namespace Launcher::Shared {

/// The fire-and-forget steps of one owner (a screen, a list row): each runs at once,
/// is cancelled when the owner goes (or at CancelAll), and its failure is logged as an
/// error of its step, so that no failure goes unseen.
class Steps {
public:
    /// Runs `task`; its failure is logged as an error of `step`.
    void Spawn(Core::Task<void> task, std::string step);
    /// Runs `task` as Spawn does, and hands the words for its failure (FailureText) to
    /// `report`, so that an action the user asked for never fails in silence. A session
    /// that cannot be renewed is not reported: the sign-in it leads to says so.
    void SpawnReported(Core::Task<void> task, std::string step, std::function<void(const QString&)> report);
    /// Drops every step still running.
    void CancelAll() { owner_.CancelAll(); }
    size_t Pending() const { return owner_.Pending(); }

private:
    Core::Owner owner_;
};

/// A launcher screen: a C++ item whose properties are the controls' values and whose
/// invokable operations the screen's QML file binds to buttons. The QML file creates the
/// item and owns it; everything the screen starts (requests, timers) belongs to it and
/// is dropped with it, so a late reply never reaches a screen that is gone.
///
/// Shown means visible; Show and Hide never animate. `shownChanged` follows visibility,
/// and OnShown runs each time the screen becomes visible.
class Screen : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool showBotHUD MEMBER showBotHUD_ NOTIFY showBotHUDChanged)
    Q_PROPERTY(bool showTopHUD MEMBER showTopHUD_ NOTIFY showTopHUDChanged)

public:
    explicit Screen(QQuickItem* parent = nullptr);
    ~Screen() override;

    Q_INVOKABLE void Show() { setVisible(true); }
    Q_INVOKABLE void Hide() { setVisible(false); }
    /// A shown screen is hidden and shown again at once, so that OnShown runs again (how
    /// the open screens take up a language just applied); a hidden one stays hidden.
    void ShowAgain() {
        if (!Shown()) return;
        showingAgain_ = true;
        Hide();
        Show();
        showingAgain_ = false;
    }
    /// True inside ShowAgain: the screen is the same visit, shown again.
    bool ShowingAgain() const { return showingAgain_; }
    bool Shown() const { return isVisible(); }
    bool ShowBotHUD() const { return showBotHUD_; }
    bool ShowTopHUD() const { return showTopHUD_; }

    /// Runs `task` on the screen's behalf (Steps::Spawn): cancelled when the screen goes.
    void Spawn(Core::Task<void> task, std::string step) { tasks_.Spawn(std::move(task), std::move(step)); }
    /// Runs `task` as Steps::SpawnReported does, on the screen's behalf.
    void SpawnReported(Core::Task<void> task, std::string step, std::function<void(const QString&)> report) {
        tasks_.SpawnReported(std::move(task), std::move(step), std::move(report));
    }
    /// Drops every task still running.
    void CancelTasks() { tasks_.CancelAll(); }
    size_t PendingTasks() const { return tasks_.Pending(); }

signals:
    void showBotHUDChanged();
    void showTopHUDChanged();
    void shownChanged();

protected:
    virtual void OnShown() {}
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool showBotHUD_ = false;
    bool showTopHUD_ = false;
    bool showingAgain_ = false;
    Steps tasks_;
};

/// Awaits `task` and logs its failure as an error of `step`.
Core::Task<void> Logged(Core::Task<void> task, std::string step);
/// Awaits `task`; when it fails, runs `regardless` and then fails as it did.
Core::Task<void> FailingAfter(Core::Task<void> task, std::function<void()> regardless);
/// Awaits `task`, logs its failure as an error of `step` and hands the words for it
/// (FailureText) to `report`; a session that cannot be renewed is only logged.
Core::Task<void> Reported(Core::Task<void> task, std::string step, std::function<void(const QString&)> report);

/// The text of a localization term in the current language: its login text, else the
/// Default table's, else the term itself (a server's message without a text of ours).
/// kUnreachableTerm reads as FailureText does for a store that cannot be reached.
QString TermText(std::string_view term);

/// The term of a form's error line for a request that got no usable reply.
inline constexpr std::string_view kUnreachableTerm = "errMsg/storeUnreachable";

/// The term that a form's error line shows for a failed step: kUnreachableTerm when a
/// request got no usable reply, else the error's message (a term of ours, or the
/// server's reason).
std::string FailureTerm(std::exception_ptr error);

/// The text of an error for the screen's error line: the message of a std::exception,
/// else a generic text.
std::string ErrorMessage(std::exception_ptr error);

/// The words for a failed request, for a message the user reads: the text of the
/// server's reason when it refused, else that the store cannot be reached.
QString FailureText(std::exception_ptr error);

/// The words for a page that the system's browser did not open.
QString BrowserFailureText();

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace Launcher::Shared
