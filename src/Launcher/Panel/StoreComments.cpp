// The store page's comments: the list, the user's own comment and the comment form.

#include <QCoreApplication>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/StorePanel.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;
using Shared::Q;

CommentRow::CommentRow(Comment comment, bool own, QObject* parent)
    : QObject(parent), comment_(std::move(comment)), own_(own) {}

// These texts come from the row's own copy of the comment, so a row stays readable after the reply
// it was read from is gone.
QString CommentRow::Nickname() const { return Q(comment_.user.profile.nickname.value.Str()); }
QString CommentRow::Text() const { return Q(comment_.comment.Str()); }

// The picture is given out when its "show" field is exactly "show"; with any other value, an empty
// one included, the row has no avatar.
QString CommentRow::AvatarUrl() const {
    const auto& head = comment_.user.profile.head;
    return head.show == "show" ? Q(head.value.Str()) : QString();
}

QVariantList StorePanel::Comments() const {
    QVariantList list;
    for (CommentRow* row : page_->comments) list << QVariant::fromValue<QObject*>(row);
    return list;
}

// Rows go through deleteLater because QML may still hold their pointers until it has handled
// commentsChanged, which this method leaves to its callers. It works on page_, so a caller that
// replaces the page must call it first.
void StorePanel::DropComments() {
    for (CommentRow* row : page_->comments) row->deleteLater();
    page_->comments.clear();
}

// The old rows are cleared and announced before the request, so the list stands empty while the
// reply is awaited and stays empty if the request fails.
Core::Task<void> StorePanel::GetStoreComment() {
    const PageRef page = page_;
    DropComments();
    page->myComment.reset();
    emit commentsChanged();
    const Core::Json reply = co_await MobileRequest::FindStoreComment(page->storeId);
    if (page != page_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStoreComment.list");
    Core::Log::Info("Get " + std::to_string(list.size()) + "Comments");
    // The user is read after the wait, so ownership follows whoever is signed in when the reply
    // arrives. Without a uuid no row counts as own.
    const std::string me = SignedInUser::UserUuid();
    // Rows of a load that overlapped this one would be doubled: this reply is the list.
    DropComments();
    for (const auto& element : list) {
        Comment comment = Render::Structs::FromJson<Comment>(element);
        const bool own = !me.empty() && comment.user.uuid.Str() == me;
        // This copy must come before the row is built, since the next line moves the comment away.
        // If the list holds several own comments, the last one is kept.
        if (own) page->myComment = comment;
        page->comments.push_back(new CommentRow(std::move(comment), own, this));
    }
    emit commentsChanged();
}

void StorePanel::LeaveComment(bool thumbUp, bool thumbDown, const QString& text) {
    Core::Log::Info("Start leave comment");
    // Equal flags cover both bad cases at once: neither thumb chosen, or both.
    if (thumbUp == thumbDown) {
        ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Please give a thumb up or thumb down."));
        return;
    }
    // A second send before the first has answered would add a second comment.
    if (commenting_) return;
    // Closes the comment form too: it switches off all the sheets, not just the buying one.
    HideBuyingPopup();
    Report(RunLeaveComment(thumbUp ? 1 : -1, text.toStdString()), "sending the comment");
}

Core::Task<void> StorePanel::RunLeaveComment(int vote, std::string text) {
    commenting_ = true;
    // The flag is cleared on every way out: a failed request, a page that has changed, or the
    // normal end. The reload below is awaited inside this scope, so a new send is refused until
    // the list has been read again.
    Core::ScopeExit done{[this] { commenting_ = false; }};
    const PageRef page = page_;
    const bool change = page->myComment.has_value();
    Core::Json reply;
    if (change) {
        reply = co_await MobileRequest::SetStoreComment(page->myComment->uuid.Str(), vote, text);
    } else {
        reply = co_await MobileRequest::AddStoreComment(page->storeId, vote, text);
    }
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    if (page != page_) co_return;
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Leave comment success"));
    // The comment just sent is the user's own from now on: a second send changes it.
    const Core::Json& sent = JSON::JObjectGet(reply, change ? "data.setStoreComment" : "data.addStoreComment");
    if (!sent.empty()) page->myComment = Render::Structs::FromJson<Comment>(sent);
    emit commentsChanged();
    co_await GetStoreComment();
}

}  // namespace Launcher::Panel
