#include "social/SocialManager.h"

#include "BuildSettings.h"
#include "platform/OneInstance.h"
#include "platform/Platform.h"

namespace Quorvane {

SocialManager::SocialManager(QObject* parent)
    : QObject(parent)
    , androidappUrl_(QString::fromUtf8(BuildSettings::storePageAddress))
    , opener_(Platform::current().addresses) {}

void SocialManager::setAndroidappUrl(const QUrl& url) {
    if (url == androidappUrl_)
        return;
    androidappUrl_ = url;
    emit androidappUrlChanged();
}

void SocialManager::RateAppButton() {
    opener_->open(androidappUrl_);
}

void SocialManager::classBegin() {
    duplicate_ = !OneInstance::claim(socialman, this);
}

void SocialManager::componentComplete() {
    if (!duplicate_)
        OneInstance::keepAcrossScenes(this);
}

} // namespace Quorvane
