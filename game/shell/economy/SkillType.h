#pragma once

#include "engine/storage/Record.h"

// The member name is the skill's saved id ("SkillLevel" + name) and keys its texts.
enum class SkillType {
    Power = 0,
    Bounce = 1,
    Grow = 2,
    Gambler = 3,
    Windfall = 4,
    Convert = 5,
    Sticky = 6,
    Homing = 7,
    Restack = 8,
    Nitro = 9,
    TopDeck = 10,
    Double = 11,
    ExtraSlot = 12,
    ExtraLife = 13,
    Reroll = 14,
    Wealth = 15,
    Learner = 16,
    Mass = 17,
    Fame = 18,
    Discount = 19,
};
ENGINE_ENUM(SkillType, Power, Bounce, Grow, Gambler, Windfall, Convert, Sticky, Homing, Restack,
            Nitro, TopDeck, Double, ExtraSlot, ExtraLife, Reroll, Wealth, Learner, Mass, Fame,
            Discount)
