#!/usr/bin/env python3
"""The names of the world maps' regions in every language ("Territory_<id>").

Each language builds its place names from its own parts, the way its players would name a hill
or a harbour: English and German join a first and a last part into one word, the Romance
languages and Russian set a place word before "of the wolves", Chinese, Japanese and Korean join
two syllables to a place ending. The parts are shuffled with the map's seed, so that a map keeps
its names and every region of a map has a name of its own.

    region_names.py --tables DIR --out DIR     writes both maps' regions into DIR/<Language>.txt,
                                               after the texts the file holds above them
"""
import argparse
import json
import os
import random

SEED = 20270101
TABLES = ("territory", "territoryOld")
MARKER = "# The regions of the world maps, the current one first; made by tools/worldmap/region_names.py."

# (first parts, last parts, how they join)
PARTS = {
    "English": (
        "Ash Stone Raven Gold Iron North Red Wolf Elder Storm Frost Oak Silver Thorn Black High Deep Wind".split(),
        "ford field reach haven moor vale crest mouth wick gate fall marsh ridge hold point shore dale watch "
        "brook cliff well stead fen cairn".split(),
        "{0}{1}",
    ),
    "German": (
        "Asch Stein Raben Gold Eisen Nord Rot Wolf Eller Sturm Frost Eich Silber Dorn Schwarz Hoch Tief Wind".split(),
        "furt feld au hafen moor tal kamm münde heim tor fall bruch grat burg spitz strand grund wacht "
        "bach klipp brunn stedt fenn horst".split(),
        "{0}{1}",
    ),
    "French": (
        "Mont Val Roche Pont Champ Bois Fort Bourg Cap Pré Lac Port Clos Gué Haut Bel Mare Font".split(),
        "des-Loups d'Argent aux-Pins des-Vents sur-Mer de-Brume aux-Corbeaux des-Cendres d'Or du-Nord "
        "de-Pierre des-Neiges aux-Chênes des-Ronces du-Soleil de-Fer des-Aigles du-Givre des-Falaises "
        "aux-Saules de-Cuivre des-Marais du-Phare aux-Ormes".split(),
        "{0}-{1}",
    ),
    "Spanish": (
        "Puerto Monte Valle Roca Puente Campo Bosque Fuerte Villa Cabo Prado Lago Torre Vado Alto Cerro "
        "Llano Peña".split(),
        ["de los Lobos", "de Plata", "de los Pinos", "de los Vientos", "del Mar", "de Niebla", "de los Cuervos",
         "de Ceniza", "de Oro", "del Norte", "de Piedra", "de las Nieves", "de los Robles", "de Espinos", "del Sol",
         "de Hierro", "de las Águilas", "de Escarcha", "de los Riscos", "de Sauces", "de Cobre", "de las Marismas",
         "del Faro", "de los Olmos"],
        "{0} {1}",
    ),
    "Italian": (
        "Porto Monte Valle Rocca Ponte Campo Bosco Forte Borgo Capo Prato Lago Torre Guado Colle Poggio "
        "Piano Serra".split(),
        ["dei Lupi", "d'Argento", "dei Pini", "dei Venti", "del Mare", "di Nebbia", "dei Corvi", "di Cenere", "d'Oro",
         "del Nord", "di Sasso", "delle Nevi", "delle Querce", "dei Rovi", "del Sole", "di Ferro", "delle Aquile",
         "della Brina", "delle Scogliere", "dei Salici", "di Rame", "delle Paludi", "del Faro", "degli Olmi"],
        "{0} {1}",
    ),
    "Portuguese": (
        "Porto Monte Vale Rocha Ponte Campo Bosque Forte Vila Cabo Prado Lago Torre Vau Alto Serra "
        "Planalto Pedra".split(),
        ["dos Lobos", "de Prata", "dos Pinheiros", "dos Ventos", "do Mar", "da Névoa", "dos Corvos", "das Cinzas",
         "de Ouro", "do Norte", "de Granito", "das Neves", "dos Carvalhos", "dos Espinhos", "do Sol", "de Ferro",
         "das Águias", "da Geada", "das Falésias", "dos Salgueiros", "de Cobre", "dos Pântanos", "do Farol",
         "dos Olmos"],
        "{0} {1}",
    ),
    "Russian": (
        "Бухта Гора Долина Скала Мост Поле Лес Форт Посад Мыс Луг Озеро Башня Брод Холм Кряж Равнина Утёс".split(),
        "Волков Серебра Сосен Ветров Тумана Воронов Пепла Золота Севера Камня Снегов Дубов Терний Солнца "
        "Железа Орлов Инея Ив Меди Болот Маяка Вязов Зари Бурь".split(),
        "{0} {1}",
    ),
    "ChineseSimplified": (
        "青石 赤岩 苍狼 金沙 铁壁 北风 白鹭 寒霜 银月 黑松 云雾 烈阳 碧波 孤鹰 紫荆 翠竹 长河 落雁".split(),
        list("城港镇关谷岭湾堡原峡岛滩峰渡川林台泽坡洲寨口塘坪"),
        "{0}{1}",
    ),
    "ChineseTraditional": (
        "青石 赤岩 蒼狼 金沙 鐵壁 北風 白鷺 寒霜 銀月 黑松 雲霧 烈陽 碧波 孤鷹 紫荊 翠竹 長河 落雁".split(),
        list("城港鎮關谷嶺灣堡原峽島灘峰渡川林台澤坡洲寨口塘坪"),
        "{0}{1}",
    ),
    "Japanese": (
        "青石 赤岩 狼ヶ 金砂 鉄 北風 白鷺 霜月 銀月 黒松 霧ヶ 朝日 碧水 鷹ノ 紫 竹ノ 長 雁ヶ".split(),
        list("町港村関谷峠浦砦原峡島浜岳渡川森台沢坂崎城口池野"),
        "{0}{1}",
    ),
    "Korean": (
        "청석 적암 늑대 금사 철벽 북풍 백로 한설 은월 흑송 운무 열양 벽파 고응 자형 취죽 장하 낙안".split(),
        list("성항진관곡령만보원협도탄봉포천림대택파주채구당평"),
        "{0}{1}",
    ),
}


# Languages whose parts run into one word, and stumble where the seam doubles a sound
# ("Stormmouth", "Ashshore", "Highhaven"): such a name gives way to one of the spare names.
SEAMLESS = {"English"}


def stumbles(first, last):
    a, b = first.lower(), last.lower()
    return a[-1] == b[0] or a[-2:] == b[:2] or (a[-1] == "h" and b[0] == "h")


def names_for(language, ids, seed):
    first, last, joined = PARTS[language]
    combos = [(a, b) for a in first for b in last if a.lower() not in b.lower() and b.lower() not in a.lower()]
    random.Random(f"{seed}:{language}").shuffle(combos)
    if len(combos) < len(ids):
        raise SystemExit(f"{language}: {len(combos)} names for {len(ids)} regions")
    chosen = combos[: len(ids)]
    if language in SEAMLESS:
        # Spares come from the end of the shuffle, so the names that read well keep their regions.
        spares = [combo for combo in combos[len(ids) :] if not stumbles(*combo)]
        for i, combo in enumerate(chosen):
            if stumbles(*combo):
                if not spares:
                    raise SystemExit(f"{language}: no spare name for region {ids[i]}")
                chosen[i] = spares.pop()
    return {region: joined.format(*combo) for region, combo in zip(ids, chosen)}


def region_ids(tables_dir):
    ids = []
    for table in TABLES:
        with open(os.path.join(tables_dir, table + ".json"), encoding="utf-8") as src:
            ids.append([key for key in json.load(src) if key != "id"])
    return ids


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tables", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=SEED)
    args = parser.parse_args()
    maps = region_ids(args.tables)
    for language in PARTS:
        path = os.path.join(args.out, language + ".txt")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        # The file's own texts come first; the names are written from the marker on.
        kept = old.split(MARKER)[0].rstrip("\n")
        lines = ([kept, ""] if kept else []) + [MARKER]
        for number, ids in enumerate(maps):
            for region, name in names_for(language, ids, args.seed + number).items():
                lines.append(f"Territory_{region} = {name}")
        text = "\n".join(lines) + "\n"
        if old != text:
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)


if __name__ == "__main__":
    main()
