"""Voice step: speaks every key of the four language tables in its language and encodes each
clip as mono Ogg Vorbis under assets/sound/voice/LANG/, named after the key (see clip_name).
English is read by festival's HTS voice "slt", Mandarin (both scripts) by espeak-ng's
cmn-latn-pinyin, Japanese by espeak-ng's ja after kakasi turns kanji into kana."""
import concurrent.futures
import os
import re
import shutil
import subprocess
import tempfile

# Folder of each language table, as the game names it.
LANGUAGES = {"en": "Tw_En_mml2", "zh_TW": "Tw_Tw_mml2", "zh_CN": "Tw_Cn_mml2", "ja": "Tw_Jp_mml2"}
RATE = 16000
QUALITY = "-1"  # about 22 kbit/s at 16 kHz: clear speech, small files
SERIAL = "20261225"
NAME_LENGTH = 48
# Keys a grown-up reads (the grown-ups' corner) are never spoken and get no clip.
UNSPOKEN_PREFIX = "GrownUps_"


def clip_name(key):
    """The file name (without ".ogg") of a key's clip: lower-case letters and digits, every
    other run of characters one "_", at most 48 characters. The game computes the same."""
    name = re.sub(r"[^a-z0-9]+", "_", key.lower()).strip("_")
    return name[:NAME_LENGTH].rstrip("_")


def is_spoken(key):
    """Whether a key gets a clip; the game's S_VoiceScript::isSpoken is the same rule."""
    return not key.startswith(UNSPOKEN_PREFIX)


def read_table(path):
    """The (key, text) pairs of a language table, in file order."""
    pairs = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if "<:>" in line:
                key, text = line.split("<:>", 1)
                pairs.append((key, text.removesuffix("<;>")))
    return pairs


def read_lexicon(path):
    lexicon = {lang: [] for lang in LANGUAGES}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                lang, word, spoken = line.rstrip("\n").split("\t")
                lexicon[lang].append((word, spoken))
    return lexicon


def spoken_text(lang, text, lexicon):
    """What the engine is given: brackets and line breaks out, the lexicon's spellings in."""
    text = text.replace("[", "").replace("]", "").replace("\\n", " ").strip()
    for word, spoken in lexicon[lang]:
        if lang == "en":
            text = re.sub(rf"\b{re.escape(word)}\b", spoken, text, flags=re.IGNORECASE)
        else:
            text = text.replace(word, spoken)
    return text


def synthesise(ctx, lang, text, wav):
    if lang == "en":
        script = "(voice_cmu_us_slt_arctic_hts)(Parameter.set 'Duration_Stretch 1.1)"
        subprocess.run([ctx.text2wave, "-eval", script, "-o", wav], input=text.encode(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return
    if lang == "ja":
        text = subprocess.run([ctx.kakasi, "-i", "utf8", "-o", "utf8", "-JH"], input=text.encode(),
                              check=True, capture_output=True).stdout.decode()
        voice = "ja"
    else:
        voice = "cmn-latn-pinyin"
    subprocess.run([ctx.espeak, "-v", voice, "-s", "160", "-w", wav, text], check=True)


def make_clip(ctx, lang, text, out):
    with tempfile.TemporaryDirectory() as tmp:
        raw, wav = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "clip.wav")
        synthesise(ctx, lang, text, raw)
        # Mono 16 kHz, quiet ends cut, peak at -3 dB (room for the codec to overshoot);
        # -R -D: no random dither, so reruns match.
        subprocess.run([ctx.sox, "-R", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", wav,
                        "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
                        "reverse", "pad", "0.05", "0.1", "norm", "-3"], check=True)
        subprocess.run([ctx.oggenc, "-Q", "-q", QUALITY, "-s", SERIAL, "--discard-comments",
                        "-o", out, wav], check=True)


def run(ctx):
    lexicon = read_lexicon(os.path.join(ctx.here, "voice_lexicon.txt"))
    jobs = []
    for lang, table in LANGUAGES.items():
        folder = os.path.join(ctx.assets, "sound", "voice", lang)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        names = {}
        for key, text in read_table(os.path.join(ctx.assets, "Language", table + ".mml2")):
            if not is_spoken(key):
                continue
            name = clip_name(key)
            if not name or names.setdefault(name, key) != key:
                raise SystemExit(f"voice: key {key!r} has no file name of its own ({name!r})")
            jobs.append((lang, spoken_text(lang, text, lexicon), os.path.join(folder, name + ".ogg")))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for job in [pool.submit(make_clip, ctx, *job) for job in jobs]:
            job.result()


def credits(ctx):
    rows = [
        ("sound/voice/en/", "spoken by festival (Debian `festival`) with the HTS voice "
         "`festvox-us-slt-hts` (CMU ARCTIC slt)",
         "voice data under its makers' free licences (EST-2000, EST-2003, BSD-3-clause, per "
         "Debian's copyright file); clips ours",
         "`tools/content/step_voice.py`, sox, oggenc"),
        ("sound/voice/zh_TW/", "spoken by espeak-ng (Debian `espeak-ng`), voice cmn-latn-pinyin",
         "espeak-ng GPL-3+; clips ours", "`tools/content/step_voice.py`, sox, oggenc"),
        ("sound/voice/zh_CN/", "spoken by espeak-ng (Debian `espeak-ng`), voice cmn-latn-pinyin",
         "espeak-ng GPL-3+; clips ours", "`tools/content/step_voice.py`, sox, oggenc"),
        ("sound/voice/ja/", "spoken by espeak-ng (Debian `espeak-ng`), voice ja, kanji read into "
         "kana by kakasi (Debian `kakasi`)", "espeak-ng GPL-3+; clips ours",
         "`tools/content/step_voice.py`, sox, oggenc"),
    ]
    return "Voice", rows
