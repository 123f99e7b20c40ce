#pragma once

#include <cstdint>

namespace Zantry::Moxel {

// The client-triggered analytics events behind ZantryMoxel::Analytics: each method raises
// the analytics hub's event of the same name, at once, on the caller's thread; nothing is
// guarded or decided here.
class ZantryMoxelAnalyticsEvents {
public:
    void OnStartTrial();
    void OnPageView();
    void OnViewItem();
    void OnAddToCart();
    void OnRemoveFromCart();
    void OnViewCart();
    void OnWishlistUpdated();
    void OnAddPaymentInfo();
    void OnTutorialComplete();
    void OnEnergyDepleted();
    void OnUseProp();
    void OnGameShopEnter();
    void OnGenerateLead();
    void OnLogin();
    void OnSignUp();
    void OnSearch();
    void OnProductReview();
    void OnAccountVerificationStart();
    void OnAccountVerificationComplete();
    void OnAccountLinked();
    void OnFriendInvite();
    void OnGiftTransaction();
    void OnGroupJoined();
    void OnChatSent();
    void OnPostView();
    void OnPostCreated();
    void OnRefundRequested();
    void OnFinancialDeposit();
    void OnFinancialWithdraw();
    void OnFinancialTransaction();
    void OnOrder();
    void OnGroupCreated();
    void OnRoleCreated();
    void OnAchievementUnlocked();
    void OnLevelStart(int32_t level);
    void OnLevelComplete(int32_t level);
};

}  // namespace Zantry::Moxel
