#include "cli/output/cli_texts.h"

namespace tkr::cli {
namespace {

constexpr CliTexts kGerman{
    "folgt",
    "ohne Bedeutung bei 1 Tastwippe",
    "-",
    "Adresse",
    "Typ",
    "Gerät",
    "anderes Gerät",
    "unbekannt",
    "Dongle",
    "Gerätedatei",
    "Seriennummer",
    "Tastwippen",
    "in Gebrauch",
    "Tastwippen-Byte",
    "Adressbyte",
    "Funktionsbyte",
    "Platz",
};

constexpr CliTexts kEnglish{
    "follows",
    "no meaning with one rocker",
    "-",
    "address",
    "type",
    "device",
    "other device",
    "unknown",
    "dongle",
    "node",
    "serial",
    "rockers",
    "in use",
    "rocker byte",
    "address byte",
    "function byte",
    "slot",
};

}  // namespace

const CliTexts& TextsOf(UiLanguage language) { return language == UiLanguage::German ? kGerman : kEnglish; }

}  // namespace tkr::cli
