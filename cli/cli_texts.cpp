/*
 * Holds one constant word table per language and picks between them. The strings are matched to
 * the members of CliTexts by position alone, so both tables must keep the struct's order: a string
 * inserted into only one place would shift the later ones.
 */
#include "cli/cli_texts.h"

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
    "Der Schreibvorgang würde ändern:",
    "Der Schreibvorgang würde nichts ändern.",
    "Geschrieben an den Wandtaster bei",
    "Geschrieben und geprüft: Wandtaster bei",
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
    "Writing would change:",
    "Writing would change nothing.",
    "Written to the switch at",
    "Written and verified: switch at",
};

}  // namespace

// The reference is to a constant with static storage, so callers may keep it.
const CliTexts& TextsOf(UiLanguage language) { return language == UiLanguage::German ? kGerman : kEnglish; }

}  // namespace tkr::cli
