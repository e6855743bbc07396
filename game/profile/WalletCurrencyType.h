/*
 * Tells gold from gems; the numbers set the wallet map's order.
 */
#pragma once

enum class WalletCurrencyType : int { Gold = 0, Gem = 1 };
