#pragma once

/// The kinds of thing that the store sells; a look's kind is the thousands of its id, less one.
enum class EStoreType { Skin, Hair, Accessories, Skincolor, Wing, Diamond };

/// The kinds of bonus that a look carries.
enum class EItemPropertyType {
    None,
    Coin,        // percent more score on the results screen
    HairLength,  // hair segments at the start
    Magnet,      // this and the next two: seconds added to the power-up
    ColorHair,
    DoubleHair,
};
