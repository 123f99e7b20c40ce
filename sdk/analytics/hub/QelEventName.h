/*
 * Declares the event names as enumerators and registers the same list with ENGINE_ENUM, so that a
 * value can be turned into its text. Because the text is what gets sent, an enumerator's spelling
 * is part of the data format, and renaming one changes the event that goes out.
 */
#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// The QEL network's own event names, in their declared order; the names travel as text
// (Engine::EnumName), the numbers never do.
enum class QelEventName : int32_t {
    // Values are implicit and count up from 0, so inserting a name shifts those after it. That is
    // harmless only as long as no number is stored or sent.
    app_install,
    app_open,
    rs_config_status,
    rs_config_refresh,
    rs_config_apply,
    ab_test_assignment,
    ab_test_exit,
    fs_shown,
    fs_trigger,
    fs_watched,
    fs_click,
    fs_failed,
    rv_shown,
    rv_watched,
    rv_click,
    rv_trigger,
    rv_failed,
    banner_shown,
    banner_click,
    thumbnail_shown,
    thumbnail_click,
    audio_ad_trigger,
    audio_ad_shown,
    // The spellings are not uniform: clicked here and in ao_clicked, but click in fs_click,
    // rv_click and banner_click.
    audio_ad_clicked,
    audio_ad_watched,
    audio_ad_closed,
    audio_ad_failed,
    ad_revenue,
    ad_loaded,
    game_start,
    game_finish,
    performance_metrics,
    item_transaction,
    funnel,
    attribution_changed,
    loading_time,
    close_banner_click,
    close_banner_cancel,
    ao_trigger,
    ao_shown,
    ao_clicked,
    ao_watched,
    ao_failed,
    close_audio_ads_click,
    close_audio_ads_cancel,
    ad_flagged,
    ad_blocked,
    open_zm_debugger,
    data_keyword_passing,
    fs_ad_review,
    rv_ad_review
};
// Repeats the enumerators above in the same order. The two lists are written separately, so a new
// event has to be added to both.
ENGINE_ENUM(QelEventName, app_install, app_open, rs_config_status, rs_config_refresh,
            rs_config_apply, ab_test_assignment, ab_test_exit, fs_shown, fs_trigger, fs_watched,
            fs_click, fs_failed, rv_shown, rv_watched, rv_click, rv_trigger, rv_failed,
            banner_shown, banner_click, thumbnail_shown, thumbnail_click, audio_ad_trigger,
            audio_ad_shown, audio_ad_clicked, audio_ad_watched, audio_ad_closed, audio_ad_failed,
            ad_revenue, ad_loaded, game_start, game_finish, performance_metrics, item_transaction,
            funnel, attribution_changed, loading_time, close_banner_click, close_banner_cancel,
            ao_trigger, ao_shown, ao_clicked, ao_watched, ao_failed, close_audio_ads_click,
            close_audio_ads_cancel, ad_flagged, ad_blocked, open_zm_debugger, data_keyword_passing,
            fs_ad_review, rv_ad_review)

}  // namespace Zantry::Moxel::Internal::Analytics
