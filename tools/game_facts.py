"""Facts the game's C++ code defines and the generators need too, read from the C++ sources so
each has one place to change: the result codes, the languages with their display names, the
nest count and nest types, the guide steps.

Each reader fails with a message naming the file when it cannot find its fact there, so a
change of the C++ form is noticed at the next generator run (and by the freshness tests).
"""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


class FactError(Exception):
    pass


def _source(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def _search(path, pattern, what):
    match = re.search(pattern, _source(path), re.S)
    if not match:
        raise FactError("%s: cannot find %s" % (path, what))
    return match


def result_codes():
    """The names of the result codes in value order (value = position)."""
    path = "src/framework/ResultCode.h"
    block = _search(path, r"#define MEWVALE_RESULT_CODES\(X\)((?:[^\n]*\\\n)*[^\n]*)",
                    "the MEWVALE_RESULT_CODES list").group(1)
    codes = re.findall(r"X\((\w+),\s*(\d+)\)", block)
    if not codes or [int(v) for _, v in codes] != list(range(len(codes))):
        raise FactError("%s: the result code values must run 0, 1, 2, ..." % path)
    return [name for name, _ in codes]


def languages():
    """(key, display name) of every supported language, in the order of the settings list."""
    path = "src/framework/LanguageMgr.cpp"
    body = _search(path, r"LanguageMgr::supportTypes\(\)\s*\{(.*?)\n\}",
                   "LanguageMgr::supportTypes()").group(1)
    pairs = re.findall(r'\{"([a-z]+)",\s*"([^"]+)"\}', body)
    if not pairs:
        raise FactError("%s: supportTypes() lists no languages" % path)
    return pairs


def language_keys():
    return [key for key, _ in languages()]


def nest_count():
    path = "src/economy/NestPresenter.h"
    return int(_search(path, r"MAX_NEST_COUNT\s*=\s*(\d+)\s*;", "MAX_NEST_COUNT").group(1))


def nest_types():
    """The kinds of nest content, in declaration order."""
    path = "src/economy/records/NestType.h"
    types = re.findall(r'static constexpr const char\* \w+ = "(\w+)";', _source(path))
    if not types:
        raise FactError("%s: cannot find the nest types" % path)
    return types


def guide_steps():
    """{constant name: step id} of the guide, in step order."""
    path = "src/economy/GuideSteps.h"
    steps = re.findall(r"static constexpr int32_t (k\w+) = (\d+);", _source(path))
    if not steps:
        raise FactError("%s: cannot find the guide steps" % path)
    return {name: int(value) for name, value in steps}


def guide_tip_pages():
    """The pages of the guide's tip controller, as GuideSteps::TipPage names them."""
    steps = guide_steps()
    closing = steps.get("kClosingMessage")
    if closing is None:
        raise FactError("src/economy/GuideSteps.h: cannot find kClosingMessage")
    pages = []
    for step in steps.values():
        pages += [str(step) + "on", str(step) + "off"] if step == closing else [str(step)]
    return pages
