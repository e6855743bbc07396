#!/usr/bin/env python3
"""Writes the expected revenue of one ad impression by country and placement, in the hyper-casual and idle
variants, to assets/Worm/Data/Ads/ConfRevenues.json.

Run from the repository root: python3 tools/make_ad_revenues.py (tools/make_services.py writes it too)
The countries, their order, which idle countries sell no banner, the leading rows and the extremes of each
placement are fixed; the other values fall from the richest markets to the poorest with a steady jitter, always
strictly inside the extremes, so every run writes the same file.
"""
import json
import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "Worm" / "Data" / "Ads" / "ConfRevenues.json"

HC_COUNTRIES = (
    "TW US JP KR MC HK UG FO NZ AU CA KY CH SA SG PR MW MO DE GB HT BN KW LC CR AT CN VI JE #N/A GA BW NO AE FR SS IM MT "
    "DK SE QA ZM IE PF RE TH JM SM KG GM KN NL MV BS GU NC RU BE GF FI MF CV MY TZ SX MU ZA CW LU GE LV UY CY IT VN PL "
    "DJ YT CD IS MQ CG KE RS PT AO TM IL BA MA MR BH ES VU SC TR SI AF GR MN LY GG OM BR KH GP YE BY GD HR GI SO PH SR "
    "GN LK AL BO ID FM ET ML MX BD VG AZ VE RO SZ LA TC CZ BM UZ MM CL SN BB PA GL GH AW TJ EE BJ HN PY JO EC HU GY AM "
    "SL ZW NI NP BT MZ MD DO GT NG AD UA IN MK LT CI BZ BL BG SD PK AR ME PE PS SV TT LB IQ RW SK EG CO KZ TN DZ NA FJ "
    "BF NE").split()
IDLE_COUNTRIES = (
    "US TW JP KR HK TH SA CA AU SG VN RU AE TR KW MY GB BR DE ID MX FR NO NL EG NZ PH IL DK IN SE QA UA IT CH CL BE ES "
    "PL HU OM AT CZ AR RO CO ZA JO GR MO BH PT FI IE RS LB IQ GE PR DO CN KH PE RE SK BG FO ZM LV IS LU SI BY JE EE MM "
    "GL AZ MD AL CY KZ AM MA HR BM GG BA PK PS BO CR GP MK UZ LT AF BD PF VE LA KY CW VI AO PA MQ NC LY GT MT TN DZ NG "
    "MN BN NP TT UY EC JM KE SC AG HN BL SX SV TZ CD MV SL GD BJ GU AD GI ME LK BB NI BS PY KG MG MP IM LI VC VG MF DJ "
    "DM MU FJ PM MZ LC GF PG AI SD SN MC SM UG FM GY CI SR PW TJ CV AX AW MR BZ CF MH RW TC ML CM SO YE CG NA ZW GM "
    "BT").split()
IDLE_WITHOUT_BANNER = set(
    "FO ZM BO UZ AO PA GT MN AG TZ CD MV SL BJ GU BB BS KG MG MP IM VC DJ DM MU FJ GF PG AI SD SN UG GY SR PW TJ CV AW "
    "MR BZ MH RW ML CM SO YE CG NA ZW GM BT".split())

PLACEMENTS = ("full", "rewarded_video", "banner")
# The lowest and highest revenue of each placement.
HC_BOUNDS = {"full": (0.00157, 0.03110363), "rewarded_video": (0.0003, 0.04088689), "banner": (1.2e-5, 0.0046)}
IDLE_BOUNDS = {"full": (0.001392522, 0.12855846), "rewarded_video": (7.76522e-4, 0.19283769),
               "banner": (6.3658e-6, 0.0023)}
# Rows fixed by the market data; the extremes sit on the countries named here.
HC_FIXED = {
    "TW": {"full": 0.03110363, "rewarded_video": 0.04088689, "banner": 0.0005892187},
    "US": {"full": 0.028966362, "rewarded_video": 0.032754622, "banner": 0.0009462149},
    "MC": {"banner": 0.0046},
    "NE": {"full": 0.00157, "rewarded_video": 0.0003, "banner": 1.2e-5},
}
IDLE_FIXED = {
    "US": {"full": 0.027780231, "rewarded_video": 0.036115937, "banner": 3.63236e-4},
    "TW": {"full": 0.024266275, "rewarded_video": 0.030718539, "banner": 1.73315e-4},
    "ZM": {"full": 0.12855846, "rewarded_video": 0.19283769},
    "JP": {"banner": 0.0023},
    "CM": {"full": 0.001392522, "rewarded_video": 7.76522e-4},
    "TC": {"banner": 6.3658e-6},
}
# Every sixth hyper-casual country lists its rows in another order (30 in all).
HC_OTHER_ORDERS = (("rewarded_video", "full", "banner"), ("banner", "full", "rewarded_video"),
                   ("full", "banner", "rewarded_video"))


def value(index, count, placement, bounds, salt):
    """From near the top of the range to near its bottom over the list, with a jitter of up to a fifth."""
    low, high = bounds[placement]
    t = index / max(count - 1, 1)
    base = math.exp(math.log(high * 0.6) * (1 - t) + math.log(low * 1.6) * t)
    jitter = 1 + 0.2 * math.sin(index * 12.9898 + salt * 78.233)
    return round(min(max(base * jitter, low * 1.01), high * 0.99), 10)


def rows(countries, bounds, fixed, order_of, has_banner):
    out = []
    for index, country in enumerate(countries):
        for salt, placement in enumerate(order_of(index)):
            if placement == "banner" and not has_banner(country):
                continue
            revenue = fixed.get(country, {}).get(placement)
            if revenue is None:
                revenue = value(index, len(countries), placement, bounds, salt + 1)
            out.append({"country": country, "placement": placement, "revenue": revenue})
    return out


def hc_order(index):
    if index % 6 == 5 and index // 6 < 30:
        return HC_OTHER_ORDERS[(index // 6) % len(HC_OTHER_ORDERS)]
    return PLACEMENTS


def revenue_table():
    """The table's JSON text."""
    hc = rows(HC_COUNTRIES, HC_BOUNDS, HC_FIXED, hc_order, lambda c: True)
    idle = rows(IDLE_COUNTRIES, IDLE_BOUNDS, IDLE_FIXED, lambda i: ("rewarded_video", "full", "banner"),
                lambda c: c not in IDLE_WITHOUT_BANNER)
    assert len(HC_COUNTRIES) == 192 and len(hc) == 576, (len(HC_COUNTRIES), len(hc))
    assert len(IDLE_COUNTRIES) == 190 and len(idle) == 519, (len(IDLE_COUNTRIES), len(idle))
    return json.dumps({"conversion_rate": 0.0, "revenues_HC": hc, "revenues_IDLE": idle}, indent=1) + "\n"


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(revenue_table(), encoding="utf-8")
    print(OUT)


if __name__ == "__main__":
    main()
