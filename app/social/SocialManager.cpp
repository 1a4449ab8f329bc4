#include "SocialManager.h"

#include "BuildSettings.h"
#include "DesktopAddressOpener.h"
#include "OneInstance.h"

namespace Quorvane {

SocialManager::SocialManager(QObject* parent)
    : QObject(parent)
    , androidappUrl_(QString::fromUtf8(BuildSettings::storePageAddress))
    , opener_(&DesktopAddressOpener::shared()) {}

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
