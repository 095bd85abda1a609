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
using Shared::Q;

CommentRow::CommentRow(Comment comment, bool own, QObject* parent)
    : QObject(parent), comment_(std::move(comment)), own_(own) {}

QString CommentRow::Nickname() const { return Q(comment_.user.profile.nickname.value.Str()); }
QString CommentRow::Text() const { return Q(comment_.comment.Str()); }

QString CommentRow::AvatarUrl() const {
    const auto& head = comment_.user.profile.head;
    return head.show == "show" ? Q(head.value.Str()) : QString();
}

QVariantList StorePanel::Comments() const {
    QVariantList list;
    for (CommentRow* row : comments_) list << QVariant::fromValue<QObject*>(row);
    return list;
}

Core::Task<void> StorePanel::GetStoreComment(int epoch) {
    for (CommentRow* row : comments_) row->deleteLater();
    comments_.clear();
    myComment_.reset();
    emit commentsChanged();
    const Core::Json reply = co_await MobileRequest::FindStoreComment(storeId_);
    if (epoch != epoch_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStoreComment.list");
    Core::Log::Info("Get " + std::to_string(list.size()) + "Comments");
    const std::string me = CommonUtilities::UserUuid();
    // Rows of a load that overlapped this one would be doubled: this reply is the list.
    for (CommentRow* row : comments_) row->deleteLater();
    comments_.clear();
    for (const auto& element : list) {
        Comment comment = Render::Structs::FromJson<Comment>(element);
        const bool own = !me.empty() && comment.user.uuid.Str() == me;
        if (own) myComment_ = comment;
        comments_.push_back(new CommentRow(std::move(comment), own, this));
    }
    emit commentsChanged();
}

void StorePanel::LeaveComment(bool thumbUp, bool thumbDown, const QString& text) {
    Core::Log::Info("Start leave comment");
    if (thumbUp == thumbDown) {
        ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Please give a thumb up or thumb down."));
        return;
    }
    // A second send before the first has answered would add a second comment.
    if (commenting_) return;
    HideBuyingPopup();
    Report(RunLeaveComment(epoch_, thumbUp ? 1 : -1, text.toStdString()), "sending the comment");
}

Core::Task<void> StorePanel::RunLeaveComment(int epoch, int vote, std::string text) {
    commenting_ = true;
    Core::ScopeExit done{[this] { commenting_ = false; }};
    const bool change = myComment_.has_value();
    Core::Json reply;
    if (change) {
        reply = co_await MobileRequest::SetStoreComment(myComment_->uuid.Str(), vote, text);
    } else {
        reply = co_await MobileRequest::AddStoreComment(storeId_, vote, text);
    }
    Core::Log::Info(JSON::Stringify(reply));
    if (epoch != epoch_) co_return;
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Leave comment success"));
    // The comment just sent is the user's own from now on: a second send changes it.
    const Core::Json& sent = JSON::JObjectGet(reply, change ? "data.setStoreComment" : "data.addStoreComment");
    if (!sent.empty()) myComment_ = Render::Structs::FromJson<Comment>(sent);
    emit commentsChanged();
    co_await GetStoreComment(epoch);
}

}  // namespace Launcher::Panel
