/*
 * Runs the screens' background steps and turns their failures into log lines and words for the
 * user. A spawned step is wrapped in a coroutine that catches whatever it throws, so the owner
 * holds a task that has already dealt with its failure. Reported steps also pass a text to the
 * screen, except when the session is lost. Terms and errors are translated by two functions that
 * call each other, and the null error ends that exchange.
 */
#include "Launcher/Shared/Screen.h"

#include <QCoreApplication>

#include "Core/Log.h"
#include "Render/Apis/GraphqlTransport.h"
#include "Render/App/LoginTexts.h"
#include "Storefront/Language.h"

namespace Launcher::Shared {

namespace {

// The only way to look inside an exception_ptr is to rethrow it; a null pointer or another type of
// exception counts as no lost session.
bool IsSessionLost(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Render::Apis::RequestError& e) {
        return e.kind == Render::Apis::RequestError::Kind::Session;
    } catch (...) {
    }
    return false;
}

}  // namespace

Screen::Screen(QQuickItem* parent) : QQuickItem(parent) {}

Screen::~Screen() = default;

void Steps::Spawn(Core::Task<void> task, std::string step) { owner_.Spawn(Logged(std::move(task), std::move(step))); }

void Steps::SpawnReported(Core::Task<void> task, std::string step, std::function<void(const QString&)> report) {
    owner_.Spawn(Reported(std::move(task), std::move(step), std::move(report)));
}

Core::Task<void> Logged(Core::Task<void> task, std::string step) {
    try {
        co_await task;
    } catch (...) {
        Core::Log::Error(step + " failed: " + ErrorMessage(std::current_exception()));
    }
}

Core::Task<void> FailingAfter(Core::Task<void> task, std::function<void()> regardless) {
    try {
        co_await task;
    } catch (...) {
        // Runs on failure only. The bare throw then passes on the original exception, unless this
        // callback throws one of its own.
        regardless();
        throw;
    }
}

Core::Task<void> Reported(Core::Task<void> task, std::string step, std::function<void(const QString&)> report) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Logged before the report, so that the log has the failure even when there is no callback or
    // the session is lost.
    Core::Log::Error(step + " failed: " + ErrorMessage(failure));
    // A session that cannot be renewed takes the user to the sign-in, which says why.
    if (report && !IsSessionLost(failure)) report(FailureText(failure));
}

void Screen::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Qt sends this for the effective visibility, so hiding or showing a parent item counts too.
    // Listeners of shownChanged run before OnShown.
    if (change == ItemVisibleHasChanged) {
        emit shownChanged();
        if (value.boolValue) OnShown();
    }
}

QString TermText(std::string_view term) {
    if (term.empty()) return {};
    // The null error skips the branch of FailureText that calls back here, so this cannot recurse.
    if (term == kUnreachableTerm) return FailureText(nullptr);
    // A term without a text of ours would otherwise warn in the log for every server message.
    const auto& tables = Render::View::LangConfig();
    auto has = [&](Render::View::ELocaleType locale) {
        auto table = tables.find(locale);
        return table != tables.end() && table->second.find(term) != table->second.end();
    };
    auto locale = Render::View::ParseLocale(Render::View::LauncherLanguages::_lang);
    // The lookup runs only if the current language or the Default table has the term. An
    // unrecognised language leaves just the Default table, and a server message found in neither
    // is shown as it came.
    if ((locale && has(*locale)) || has(Render::View::ELocaleType::Default)) {
        return Q(Render::View::LauncherLanguages::GetLangConfigValue(term));
    }
    return Q(term);
}

QString FailureText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Render::Apis::RequestError& e) {
        // Only a reply with a non-empty message has a reason worth showing; every other error,
        // null included, falls through to the general sentence.
        if (e.kind == Render::Apis::RequestError::Kind::Reply && *e.what()) return TermText(e.what());
    } catch (...) {
    }
    return QCoreApplication::translate("Screen", "The store cannot be reached. Try again in a moment.");
}

std::string FailureTerm(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Render::Apis::RequestError& e) {
        using Kind = Render::Apis::RequestError::Kind;
        // A session error with a message is not caught here and keeps that message; an empty
        // message counts as no usable reply, whatever the kind.
        if (e.kind == Kind::Transport || e.kind == Kind::Format || !*e.what()) return std::string(kUnreachableTerm);
    } catch (...) {
    }
    return ErrorMessage(error);
}

QString BrowserFailureText() { return QCoreApplication::translate("Screen", "No web browser could open this page."); }

std::string ErrorMessage(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    // Reached for a null pointer and for thrown values that are not a std::exception.
    return "unknown error";
}

}  // namespace Launcher::Shared
