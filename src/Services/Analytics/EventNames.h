/*
 * Holds the vocabulary of the analytics calls. Where an enumeration is sent by name, the spelling
 * of an enumerator is itself the data, so renaming one changes what is reported. `EventName` gives
 * the text for the funnel events, and its table depends on their order and on which of them comes
 * last.
 */
#pragma once

#include <string_view>

/// The events of the analytics funnel; they are sent by name.
enum class Event_Type {
    gt_ad_request,
    gt_ad_send,
    gt_ad_button_show,
    gt_ad_button_click,
    gt_ad_show,
    gt_ad_show_end,
    adv_button_click,
    adv_show_success,
    adi_show_success,
    adi_shouldshow,
    adi_adclick,
    adv_adclick,
    gt_open,
    adi_request,
    adi_request_fail,
    adi_request_success,
    adi_load_success,
    adv_request,
    adv_request_fail,
    adv_request_success,
    adv_load_success,
    gt_button_play,
    gt_button_adunlock,
    gt_button_diamondunlock,
    btn_main_shop,
    btn_gameready_taptoplay,
    gt_start_play,
    gt_revive,
    btn_revive_adrevive,
    btn_revive_adrevive_success,
    btn_revive_coinrevive,
    btn_revive_coinrevive_success,
    btn_rate,
    btn_loginreward_receive,
    star50,
    btn_main_playmysong,
    gt_guide,
    btn_gameready_taptoplay_guide,
    show_revive_guide,
    gt_revive_guide,
    show_settlement_guide,
    get_open_2nd,
    btn_xmas_quest,
    btn_xmas_get,
    btn_xmas_quit,
    btn_xmas_next,
    btn_xmas_quit2,
    btn_adunlock,
    btn_adunlock_showsuccess,
    btn_diamondunlock,
    btn_diamondunlock_success,
    btn_tryon,
    btn_equip,
    btn_gameready_mianicon,
    btn_gameready_clothe,
    btn_gameready_weapon,
    btn_gameready_board,
    show_bonusweapon,
    btn_bonusweapon_unlock,
    // `EventName` sizes its table by this enumerator, so it has to stay last. An event added below
    // it would have no entry, and the lookup would throw `std::out_of_range`.
    btn_bonusweapon_close,
};

// Gives the enumerator's spelling, so `gt_open` becomes "gt_open". The view points into static
// storage and stays valid for the whole run.
std::string_view EventName(Event_Type type);

/// The events of the event-tracking SDK; they are sent by name.
enum class Event_DataType {
    device_active,
    game_start,
    load_ta_success,
    enter_game_success,
    page_show,
    button_click,
    game_play,
    game_finish,
    click_revive,
    click_revive_success,
    song_load_request,
    song_load_success,
    song_load_fail,
    show_idfa,
    allow_result,
    ads_shouldshow,
    ads_request,
    ads_request_fail,
    ads_request_success,
    ads_show,
    ads_show_success,
    ads_click,
};

/// What the event-tracking SDK keeps about the player, by name.
enum class UserProperty {
    total_game_time,
    total_game_play,
    total_star,
    diamond,
    // The numbers jump from 3 for `diamond` to 5 here, so a loop over the values must not expect
    // an unbroken range.
    total_adv_show = 5,
    total_adi_show,
    // Skips 7 as well, which makes `last_Song_id` 9 and `idfa_status` 10.
    total_song = 8,
    last_Song_id,
    idfa_status,
};

// clang-format off
enum class Event_DataPage {
    main, shop, setting, pause, prepare, ingame, revive, result, freecar, freecolor, rate, insuffcient, recommend, mile,
};
enum class Location_Name { pop_close, show_setting, show_main, show_shop, show_gamebegin, show_result, show_profile };
// clang-format on
