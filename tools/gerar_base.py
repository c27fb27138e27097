#!/usr/bin/env python3
"""Writes the built-in world data package (dados/base.json).

Every club, city, stadium and player name is made up from the pools below; a fixed
seed makes the output the same on every run. Usage: gerar_base.py [output file]
(default: dados/base.json next to this script's folder).
"""
import json
import os
import random
import sys

SEMENTE = 20260417
rng = random.Random(SEMENTE)

# ------------------------------------------------------------------ countries

DIVISOES_BRA = [
    {"nivel": 1, "nome": "Série A", "clubes": 20, "sobem": 0, "caem": 4, "campeao": 45000000, "cota": 0, "copa": 20, "acesso_mata_mata": False},
    {"nivel": 2, "nome": "Série B", "clubes": 20, "sobem": 4, "caem": 4, "campeao": 12000000, "cota": 0, "copa": 20, "acesso_mata_mata": False},
    {"nivel": 3, "nome": "Série C", "clubes": 20, "sobem": 4, "caem": 2, "campeao": 4000000, "cota": 1500000, "copa": 6, "acesso_mata_mata": False},
    {"nivel": 4, "nome": "Série D", "clubes": 20, "sobem": 2, "caem": 0, "campeao": 1500000, "cota": 500000, "copa": 2, "acesso_mata_mata": True},
]


def divisao(nivel, nome, clubes, sobem, caem, campeao, copa):
    return {"nivel": nivel, "nome": nome, "clubes": clubes, "sobem": sobem, "caem": caem,
            "campeao": campeao, "cota": 0, "copa": copa, "acesso_mata_mata": False}


PAISES = [
    {"codigo": "BRA", "nome": "Brasil", "jogavel": True, "peso": 1.0, "divisoes": DIVISOES_BRA, "copa_nome": "Copa do Brasil"},
    {"codigo": "ESP", "nome": "Espanha", "jogavel": True, "peso": 1.5,
     "divisoes": [divisao(1, "Primera División", 20, 0, 3, 60000000, 20), divisao(2, "Segunda División", 20, 3, 0, 14000000, 20)],
     "copa_nome": "Copa da Espanha"},
    {"codigo": "ENG", "nome": "Inglaterra", "jogavel": True, "peso": 1.6,
     "divisoes": [divisao(1, "First Division", 20, 0, 3, 70000000, 20), divisao(2, "Second Division", 20, 3, 0, 16000000, 20)],
     "copa_nome": "Copa da Inglaterra"},
    {"codigo": "ITA", "nome": "Itália", "jogavel": False, "peso": 1.35, "divisoes": [divisao(1, "Serie A", 20, 0, 0, 0, 0)], "copa_nome": ""},
    {"codigo": "ALE", "nome": "Alemanha", "jogavel": False, "peso": 1.35, "divisoes": [divisao(1, "Erste Liga", 18, 0, 0, 0, 0)], "copa_nome": ""},
    {"codigo": "FRA", "nome": "França", "jogavel": False, "peso": 1.2, "divisoes": [divisao(1, "Première Division", 18, 0, 0, 0, 0)], "copa_nome": ""},
    {"codigo": "POR", "nome": "Portugal", "jogavel": False, "peso": 0.9, "divisoes": [divisao(1, "Primeira Liga", 18, 0, 0, 0, 0)], "copa_nome": ""},
    {"codigo": "ARG", "nome": "Argentina", "jogavel": False, "peso": 0.85, "divisoes": [divisao(1, "Primera División", 30, 0, 0, 0, 0)], "copa_nome": ""},
]

# (country, division, number of clubs, lowest and highest reputation)
GRUPOS = [
    ("BRA", 1, 20, 51, 88), ("BRA", 2, 20, 30, 50), ("BRA", 3, 20, 14, 29), ("BRA", 4, 96, 5, 13),
    ("ESP", 1, 20, 58, 93), ("ESP", 2, 21, 33, 57),
    ("ENG", 1, 20, 60, 95), ("ENG", 2, 24, 35, 59),
    ("ITA", 1, 20, 48, 90), ("ALE", 1, 18, 47, 89), ("FRA", 1, 18, 44, 86), ("POR", 1, 18, 38, 80),
    ("ARG", 1, 30, 35, 79),
]

# ------------------------------------------------------------------ name pools

# Ten whole Argentine places, each cut after its name's first syllable (none when the
# place's word stands before a whole name): the start and the end are drawn apart, and
# juntar makes a whole place of every pair.
LUGARES_ARG = ["San Ra|lén", "Villa Au|relia", "Paso |Grisel", "Lomas de Ti|mbú", "Cerro |Dorado",
               "Puerto Mi|rasol", "Colonia Al|vear", "Arroyo Fe|rrín", "Monte |Calchín", "Bahía Qui|lmes"]

# Syllables from which places and surnames are made, per language.
SILABAS = {
    "BRA": (["Ara", "Ita", "Cai", "Tabu", "Jaca", "Pira", "Mara", "Guaju", "Ibi", "Cora", "Xeri", "Uba", "Bere", "Tama", "Jeri", "Aqui"],
            ["ru", "pe", "ba", "ti", "quá", "nã", "mbé", "çu", "ra", "tã", "rim", "jó", "guá", "poã"]),
    "POR": (["Val", "Mont", "Alva", "Ferre", "Cast", "Bor", "Sobre", "Lou", "Arre", "Mira", "Tor", "Cerva"],
            ["elo", "ança", "edo", "inhas", "ozelo", "eira", "ães", "ide", "ouço", "ais"]),
    "ESP": (["Val", "Castro", "Villa", "Almu", "Torre", "Berro", "Peña", "Olme", "Sauce", "Navar", "Quin", "Roble"],
            ["luna", "mar", "rada", "dillo", "jera", "blanca", "ñal", "zuela", "tiel", "dosa"]),
    "ARG": ([corte.split("|")[0] for corte in LUGARES_ARG], [corte.split("|")[1] for corte in LUGARES_ARG]),
    "ENG": (["Quill", "Brack", "Fennel", "Marrow", "Tallow", "Gorse", "Kestrel", "Wren", "Hollin", "Sedge", "Thistle", "Ember", "Larch", "Cobble"],
            ["wick", "mere", "combe", "stead", "holt", "bury", "ley", "thorpe", "by", "ham"]),
    "ITA": (["Val", "Borgo", "Rocca", "Monte", "Castel", "Pietra", "Sasso", "Fonte", "Torre", "Colle"],
            ["grisa", "nero", "lupo", "viva", "fosca", "chiara", "morra", "ventosa", "serena", "mirto"]),
    "ALE": (["Falken", "Moos", "Linden", "Stein", "Eber", "Wald", "Kranich", "Hollen", "Birken", "Eulen"],
            ["ried", "hagen", "feld", "dorf", "bach", "stedt", "heim", "au", "brück", "hausen"]),
    "FRA": (["Mont", "Saint-Om", "Bel", "Roche", "Vaux", "Clair", "Font", "Beau", "Ville", "Mar"],
            ["clairval", "brelle", "fleuve", "morte", "gravier", "bourg", "lieu", "sombre", "roy", "ville"]),
}

# How a country names its clubs: (short name pattern, full name pattern).
FORMAS_DE_CLUBE = {
    "BRA": [("Atlético {c}", "Clube Atlético {c}"), ("Esporte {c}", "Esporte Clube {c}"), ("União {c}", "União Esportiva {c}"),
            ("Sociedade {c}", "Sociedade Esportiva {c}"), ("{c} FC", "{c} Futebol Clube"), ("Operário {c}", "Operário Esporte Clube {c}"),
            ("Associação {c}", "Associação Atlética {c}"), ("Ferroviário {c}", "Ferroviário Atlético {c}")],
    "POR": [("Desportivo {c}", "Clube Desportivo de {c}"), ("Académico {c}", "Académico Futebol Clube de {c}"), ("União {c}", "União Desportiva de {c}"),
            ("Sporting {c}", "Sporting Clube de {c}")],
    "ESP": [("Deportivo {c}", "Club Deportivo {c}"), ("Atlético {c}", "Club Atlético {c}"), ("Unión {c}", "Unión Deportiva {c}"),
            ("Racing {c}", "Racing Club de {c}"), ("Sociedad {c}", "Sociedad Deportiva {c}")],
    "ARG": [("Atlético {c}", "Club Atlético {c}"), ("Sportivo {c}", "Club Sportivo {c}"), ("Deportivo {c}", "Club Social y Deportivo {c}"),
            ("Juventud {c}", "Club Juventud de {c}")],
    "ENG": [("{c} United", "{c} United Football Club"), ("{c} Town", "{c} Town Football Club"), ("{c} Rovers", "{c} Rovers Football Club"),
            ("{c} Athletic", "{c} Athletic Football Club"), ("{c} Wanderers", "{c} Wanderers Football Club"), ("{c} Harriers", "{c} Harriers Football Club")],
    "ITA": [("Unione {c}", "Unione Sportiva {c}"), ("Polisportiva {c}", "Polisportiva {c}"), ("Atletico {c}", "Associazione Calcio {c}"),
            ("{c} Calcio", "{c} Calcio"), ("Virtus {c}", "Virtus {c}")],
    "ALE": [("SV {c}", "Sportverein {c}"), ("FC {c}", "Fußballclub {c}"), ("TSV {c}", "Turn- und Sportverein {c}"), ("Viktoria {c}", "Viktoria {c}")],
    "FRA": [("Stade {c}", "Stade {c}"), ("Olympique {c}", "Olympique de {c}"), ("AS {c}", "Association Sportive de {c}"), ("Étoile {c}", "Étoile de {c}")],
}

FORMAS_DE_ESTADIO = {
    "BRA": "Estádio {n}", "POR": "Estádio {n}", "ESP": "Estadio {n}", "ARG": "Estadio {n}",
    "ENG": "{n} Park", "ITA": "Stadio {n}", "ALE": "{n}-Stadion", "FRA": "Stade {n}",
}

PRIMEIROS_NOMES = {
    "BRA": ["Adilson", "Bené", "Cauã", "Deivid", "Edinaldo", "Fabrício", "Gilvan", "Hélio", "Iago", "Jairo", "Kleber", "Lucivaldo",
            "Marcinho", "Nailson", "Otávio", "Pedrinho", "Raniel", "Sidnei", "Tiaguinho", "Uelinton", "Vanderson", "Wesley", "Ygor", "Zé Carlos"],
    "POR": ["Afonso", "Bernardo", "Duarte", "Gonçalo", "Henrique", "Martim", "Nuno", "Rodrigo", "Salvador", "Tomás", "Vasco", "Xavier"],
    "ESP": ["Álvaro", "Borja", "Dani", "Fermín", "Gonzalo", "Íñigo", "Joaquín", "Lucas", "Marcos", "Pablo", "Rubén", "Unai", "Víctor"],
    "ARG": ["Agustín", "Bautista", "Ezequiel", "Facundo", "Gastón", "Lautaro", "Maximiliano", "Nahuel", "Santino", "Thiago", "Valentín"],
    "ENG": ["Alfie", "Callum", "Declan", "Ellis", "Freddie", "Harvey", "Jamie", "Kieran", "Lewis", "Mason", "Owen", "Reece", "Tyler"],
    "ITA": ["Alessio", "Bruno", "Cristian", "Davide", "Emanuele", "Federico", "Gianluca", "Lorenzo", "Matteo", "Nicolò", "Riccardo", "Simone"],
    "ALE": ["Anton", "Benedikt", "Florian", "Jannik", "Konrad", "Lennart", "Maximilian", "Niklas", "Ole", "Tobias", "Vincent"],
    "FRA": ["Antoine", "Baptiste", "Clément", "Enzo", "Gaëtan", "Hugo", "Jérémy", "Lucas", "Mathis", "Nolan", "Quentin", "Théo"],
}

# No two pairs of one pool make names that differ only by accents ("Arrizabal" and
# "Arrizábal"): the market's search folds them, and could not tell the players apart.
SOBRENOMES = {
    "BRA": (["Vasc", "Mor", "Alb", "Quint", "Carv", "Lob", "Sant", "Pest", "Brag", "Riv", "Fag", "Tav"],
            ["onde", "atelli", "ernaz", "eiro", "alho", "ão", "iago", "ana", "ilho", "edo", "undes", "arim"]),
    "POR": (["Ferr", "Cout", "Salg", "Mour", "Trind", "Sequ", "Lour", "Bast"],
            ["eiral", "inho", "ado", "ão", "ade", "eira", "enço", "os"]),
    "ESP": (["Arri", "Echa", "Villa", "Garri", "Olaz", "Mend", "Zubi", "Larra"],
            ["zabal", "varría", "nueva", "do", "ategui", "ola", "ondo", "ñaga"]),
    "ARG": (["Pell", "Bons", "Gorr", "Cast", "Iriar", "Ledes", "Mans", "Quir"],
            ["egrini", "ignore", "iti", "elnuovo", "te", "ma", "illa", "oga"]),
    "ENG": (["Ash", "Black", "Thorn", "Whit", "Hargr", "Pember", "Fairw", "Cald"],
            ["croft", "more", "ton", "aker", "eaves", "ley", "eather", "well"]),
    "ITA": (["Bell", "Fant", "Garof", "Lomb", "Marz", "Pasq", "Scarp", "Tort"],
            ["uzzi", "oni", "alo", "ardi", "otto", "ini", "ellini", "ora"]),
    "ALE": (["Acker", "Brenn", "Dietr", "Hallw", "Kessel", "Ludw", "Reinh", "Schw"],
            ["mann", "er", "ich", "ach", "ring", "ig", "ardt", "inger"]),
    "FRA": (["Beaum", "Chev", "Dufr", "Lamb", "Marc", "Roux", "Thib", "Vall"],
            ["ont", "alier", "esne", "ert", "hand", "el", "ault", "ée"]),
}

UF_FORTES = ["SP", "RJ", "MG", "RS", "PR", "SC", "BA", "PE", "CE", "GO"]
UF_TODAS = UF_FORTES + ["PB", "RN", "AL", "SE", "PI", "MA", "PA", "AM", "AC", "RO", "MT", "MS", "ES", "TO", "DF", "AP", "RR"]

DIAS = ["primeiro", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez", "onze", "doze", "treze",
        "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove", "vinte", "vinte e um", "vinte e dois",
        "vinte e três", "vinte e quatro", "vinte e cinco", "vinte e seis", "vinte e sete", "vinte e oito"]
MESES = ["janeiro", "fevereiro", "março"]

# ------------------------------------------------------------------ clubs

usados_lugares = set()
usadas_siglas = set()


def lugar(pais):
    """A place not used before, and its halves as drawn (of which its short name is made)."""
    inicios, fins = SILABAS[pais]
    tentativas = 0
    while True:
        tentativas += 1
        meio = rng.choice(fins).lower() if tentativas > 50 else ""
        inicio = rng.choice(inicios)
        fim = rng.choice(fins)
        nome = juntar(juntar(inicio, meio, pais), fim, pais)
        if nome not in usados_lugares:
            usados_lugares.add(nome)
            return nome, inicio + meio + fim


def sem_acento(texto):
    trocas = str.maketrans("ÁÀÂÃÉÊÍÓÔÕÚÜÇÑáàâãéêíóôõúüçñ", "AAAAEEIOOOUUCNaaaaeeiooouucn")
    return texto.translate(trocas)


# The syllable that each Argentine end takes from its own place ("vear" from "Al").
SILABA_DO_FIM = {fim: inicio.rsplit(" ", 1)[1] for inicio, fim in (corte.split("|") for corte in LUGARES_ARG)}


# The consonants that a country's language writes twice where two halves meet; the
# languages not listed double any but w.
DOBRADAS = {"BRA": "rs", "POR": "rs", "ESP": "clnr", "ARG": "clnr"}

IBERICOS = ("BRA", "POR", "ESP", "ARG")
CASTELHANOS = ("ESP", "ARG")
VOGAIS = "aeiouy"
# The pairs of consonants with which Spanish closes a syllable ("Constanza", "Iriarte" has one).
CODAS_CASTELHANAS = ("ns", "rs", "bs")


def vogal(letra):
    return sem_acento(letra).lower() in VOGAIS


def juntar(inicio, fim, pais):
    """Two halves drawn apart made one whole name; it draws nothing, so every later draw stays.

    Each mend keeps apart the names that the halves keep apart, so that the draws that
    refuse a name already used refuse the same ones."""
    if not fim:
        return inicio
    if " " in inicio:
        # A place cut after its name's first syllable ("Lomas de Ti|mbú"): the start's own
        # words before the name whole that the end brings ("Cerro Alvear", "Lomas de Dorado").
        inteiro = fim if fim[0].isupper() else SILABA_DO_FIM[fim] + fim
        palavras = inicio if inicio.endswith(" ") else inicio[:inicio.rindex(" ") + 1]
        return palavras + inteiro
    if inicio.endswith("-Om"):
        # "Saint-Om" is Saint-Omer's first syllable: the saint's name is the end ("Saint-Roy").
        return inicio[:-2] + fim[0].upper() + fim[1:]
    if fim.lower().startswith(inicio.lower()):
        # An end that begins with the start: the word is written once ("Ville", "Clairval").
        return fim[0].upper() + fim[1:]
    if fim[0] == "ñ":
        # Spanish writes ñ after a vowel: the start's last consonants give way ("Quiñal").
        return inicio.rstrip("bcdfghjklmnpqrstvwxyz") + fim
    ultima = sem_acento(inicio[-1]).lower()
    if ultima in "aeiou" and ultima == sem_acento(fim[0]).lower():
        # Neither Portuguese nor Spanish doubles a vowel: the start's gives way ("Mirança", "Echábal").
        return inicio[:-1] + fim
    if ultima == fim[0] and ultima not in "aeiou" + DOBRADAS.get(pais, "bcdfghjklmnpqrstvxyz"):
        # A consonant the language does not double there is written once ("Mendo", "Fairwell").
        return inicio + fim[1:]
    if inicio.endswith("q"):
        # Italian writes q only before u and a vowel: it takes the u ("Pasquini"), or is
        # a c before a u that a consonant follows ("Pascuzzi").
        return inicio[:-1] + ("c" + fim if fim[0] == "u" and not vogal(fim[1]) else "qu" + fim)
    if pais == "POR" and vogal(inicio[-1]) and vogal(fim[0]) and inicio[-2:] != "qu":
        if inicio.endswith("ou"):
            # Portuguese writes an r between "ou" and a vowel ("Louredo", "Lourinhas").
            return inicio + "r" + fim
        if vogal(inicio[-2]) or vogal(fim[1]):
            # Three vowels no Portuguese word writes: the start's last gives way ("Alvouço", "Alveira").
            return inicio[:-1] + fim
    if pais in IBERICOS and inicio.endswith("n") and fim[0] in "pb":
        # Portuguese and Spanish write m before p and b ("Quimblanca").
        return inicio[:-1] + "m" + fim
    if not vogal(inicio[-1]) and not vogal(fim[0]) and len(inicio) > 1 and not vogal(inicio[-2]):
        fecho = inicio[-2:]
        if pais in CASTELHANOS:
            if fecho in ("ll", "rr"):
                # Spanish writes ll and rr only before a vowel ("Pelma", "Gorte").
                return inicio[:-1] + fim
            if fecho not in CODAS_CASTELHANAS:
                # Two consonants Spanish closes no syllable with take a vowel ("Mendizabal").
                return inicio + "i" + fim
        if pais == "ENG" and fecho[1] in "rw":
            # An r or w after a consonant closes no English syllable ("Hargton", "Fairley").
            return inicio[:-1] + fim
    return inicio + fim


def sigla(lugar_nome):
    letras = [c for c in sem_acento(lugar_nome).upper() if "A" <= c <= "Z"]
    candidatas = ["".join(letras[:3])]
    for i in range(1, len(letras)):
        for j in range(i + 1, len(letras)):
            candidatas.append(letras[0] + letras[i] + letras[j])
    for c in candidatas:
        if len(c) == 3 and c not in usadas_siglas:
            usadas_siglas.add(c)
            return c
    while True:
        c = "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(3))
        if c not in usadas_siglas:
            usadas_siglas.add(c)
            return c


def novo_clube(pais, nivel, reputacao):
    # The short name is made of the halves as they were drawn before juntar made the place
    # whole, so that mending the names moved no club's short name (nor a crest named by it).
    cidade, sorteada = lugar(pais)
    curto, completo = rng.choice(FORMAS_DE_CLUBE[pais])
    inicios, fins = SOBRENOMES[pais]
    homenageado = juntar(rng.choice(inicios), rng.choice(fins), pais)
    estadio = FORMAS_DE_ESTADIO[pais].format(n=homenageado if rng.random() < 0.6 else cidade)
    capacidade = int(min(105000, max(1000, reputacao * reputacao * 11 + rng.randint(-3000, 9000))))
    capacidade = capacidade // 100 * 100
    titulos = max(0, int((reputacao - 40) / 55 * 30 + rng.randint(-4, 4))) if reputacao > 35 else rng.randint(0, 3)
    return {
        "nome": curto.format(c=cidade), "nome_completo": completo.format(c=cidade), "sigla": sigla(sorteada),
        "pais": pais, "divisao": nivel, "cidade": cidade, "uf": "", "estadio": estadio,
        "capacidade": capacidade, "titulos": min(titulos, 38), "reputacao": reputacao,
        "elenco_de": None, "elenco": [],
    }


clubes = []
grupos = {}
for pais, nivel, n, menor, maior in GRUPOS:
    reps = [menor, maior] + [rng.randint(menor, maior) for _ in range(n - 2)]
    rng.shuffle(reps)
    grupo = [novo_clube(pais, nivel, r) for r in reps]
    grupos[(pais, nivel)] = grupo
    clubes.extend(grupo)

# The extremes of the ranges appear once each.
grupos[("ENG", 1)][0]["capacidade"] = 105000
grupos[("ENG", 1)][0]["titulos"] = 38
grupos[("BRA", 4)][5]["capacidade"] = 1000

# Série D: a block of clubs equal in reputation and capacity straddles the cut, so that
# only the short name decides who enters the world.
serie_d = sorted(grupos[("BRA", 4)], key=lambda c: -c["reputacao"])
corte = serie_d[19]["reputacao"]
for c in serie_d[16:24]:
    c["reputacao"] = corte
    c["capacidade"] = 4000

# States: the upper three divisions spread over ten states (six clubs each), the
# fourth over every state.
fortes = UF_FORTES * 6
rng.shuffle(fortes)
for c, uf in zip(grupos[("BRA", 1)] + grupos[("BRA", 2)] + grupos[("BRA", 3)], fortes):
    c["uf"] = uf
for i, c in enumerate(grupos[("BRA", 4)]):
    c["uf"] = UF_TODAS[i % len(UF_TODAS)] if i < 54 else rng.choice(UF_TODAS)

# 19 clubs without a city, one without a stadium name.
for c in rng.sample(clubes, 19):
    c["cidade"] = ""
rng.choice(clubes)["estadio"] = ""

# ------------------------------------------------------------------ squads

POSICOES = ["GOL", "ZAG", "MEI", "ATA"]
TOTAIS = {"GOL": 267, "ZAG": 817, "MEI": 800, "ATA": 614}
PROPORCAO = {"GOL": 0.107, "ZAG": 0.327, "MEI": 0.320, "ATA": 0.246}

com_elenco = grupos[("BRA", 1)] + grupos[("BRA", 2)] + grupos[("ESP", 1)] + grupos[("ENG", 1)] + grupos[("ITA", 1)][:14]
assert len(com_elenco) == 94

# Sizes: the two special squads (0: more than three goalkeepers, 1: no forward; both
# in the first division of "BRA", which enters the world whole), one of 4, one of 36,
# four of 29 (whose shirt numbers are not given), the rest around 26, adding up to 2,498.
tamanho_de = {0: 30, 1: 27}
livres = list(range(2, 94))
rng.shuffle(livres)
fixos = {livres[0]: 4, livres[1]: 36, livres[2]: 29, livres[3]: 29, livres[4]: 29, livres[5]: 29}
tamanho_de.update(fixos)
ajustaveis = livres[6:]
for i in ajustaveis:
    tamanho_de[i] = rng.randint(18, 34)
while sum(tamanho_de.values()) != 2498:
    i = rng.choice(ajustaveis)
    if sum(tamanho_de.values()) < 2498 and tamanho_de[i] < 35:
        tamanho_de[i] += 1
    elif sum(tamanho_de.values()) > 2498 and tamanho_de[i] > 12:
        tamanho_de[i] -= 1
sem_numero = [livres[2], livres[3], livres[4], livres[5]]

composicao = {}
for i in range(94):
    t = tamanho_de[i]
    c = {p: int(t * PROPORCAO[p]) for p in POSICOES}
    while sum(c.values()) < t:
        c[rng.choice(POSICOES)] += 1
    if t >= 8 and c["GOL"] < 2:
        c["GOL"] = 2
        c["ZAG"] -= 1
    if t == 4:
        c = {"GOL": 1, "ZAG": 1, "MEI": 1, "ATA": 1}
    composicao[i] = c
composicao[0] = {"GOL": 5, "ZAG": 10, "MEI": 9, "ATA": 6}
composicao[1] = {"GOL": 3, "ZAG": 12, "MEI": 12, "ATA": 0}
# Balance the totals by moving single players between positions of ordinary squads.
normais = [i for i in range(94) if i not in (0, 1) and tamanho_de[i] > 4]
while True:
    soma = {p: sum(composicao[i][p] for i in range(94)) for p in POSICOES}
    falta = [p for p in POSICOES if soma[p] < TOTAIS[p]]
    sobra = [p for p in POSICOES if soma[p] > TOTAIS[p]]
    if not falta:
        break
    i = rng.choice(normais)
    de, para = rng.choice(sobra), falta[0]
    if composicao[i][de] > (2 if de == "GOL" else 1) and (para != "GOL" or composicao[i]["GOL"] < 3):
        composicao[i][de] -= 1
        composicao[i][para] += 1


def nome_de_jogador(pais, usados):
    inicios, fins = SOBRENOMES[pais]
    while True:
        n = rng.choice(PRIMEIROS_NOMES[pais]) + " " + juntar(rng.choice(inicios), rng.choice(fins), pais)
        if n not in usados:
            usados.add(n)
            return n


jogadores = []
nomes_usados = set()
for i, clube in enumerate(com_elenco):
    c = composicao[i]
    n = sum(c.values())
    numeros = [0] * n if i in sem_numero else rng.sample(range(1, 100), n)
    k = 0
    for p in POSICOES:
        for _ in range(c[p]):
            base = 38 + (clube["reputacao"] - 30) * 40 / 65
            qualidade = int(round(min(83, max(38, rng.gauss(base, 5)))))
            idade = int(min(42, max(17, round(rng.gauss(26, 4.5)))))
            j = {"nome": nome_de_jogador(clube["pais"], nomes_usados), "numero": numeros[k], "posicao": p,
                 "idade": idade, "qualidade": qualidade}
            clube["elenco"].append(j)
            jogadores.append(j)
            k += 1
    rng.shuffle(clube["elenco"])

# Repeated shirt numbers in nine more squads (the four squads without numbers make 13).
repetidos = [i for i in range(94) if i not in sem_numero and tamanho_de[i] > 4]
for i in rng.sample(repetidos, 9):
    e = com_elenco[i]["elenco"]
    e[1]["numero"] = e[0]["numero"]

# Ages: 1,154 players without one; the extremes present.
for j in rng.sample(jogadores, 1154):
    j["idade"] = None
com_idade = [j for j in jogadores if j["idade"] is not None]
com_idade[0]["idade"] = 17
com_idade[1]["idade"] = 42
com_numero = [j for j in jogadores if j["numero"] > 0]
com_numero[0]["numero"] = 99 if all(x["numero"] != 99 for x in com_numero) else com_numero[0]["numero"]
jogadores[2]["qualidade"] = 38
jogadores[3]["qualidade"] = 83

for i in rng.sample(range(94), 51):
    dia = rng.randrange(len(DIAS))
    com_elenco[i]["elenco_de"] = f"{DIAS[dia]} de {rng.choice(MESES)} de dois mil e vinte e seis"

# ------------------------------------------------------------------ output

assert len(clubes) == 345
assert len(jogadores) == 2498
assert {p: sum(1 for j in jogadores if j["posicao"] == p) for p in POSICOES} == TOTAIS
assert sum(1 for j in jogadores if j["numero"] == 0) == 116
assert len({c["sigla"] for c in clubes}) == 345

pacote = {
    "versao": 2,
    "nome": "Quintavera 2026: Brasil, Espanha, Inglaterra, Itália, Alemanha, França, Portugal e Argentina",
    "temporada": 2026,
    "fonte": "clubes, estádios e jogadores fictícios da equipe do Quintavera",
    "extraido_em": "2026-01-12",
}


def compacto(valor):
    return json.dumps(valor, ensure_ascii=False, separators=(", ", ": "))


linhas = ["{"]
for chave, valor in pacote.items():
    linhas.append(f"  {compacto(chave)}: {compacto(valor)},")
linhas.append('  "paises": [')
linhas.append(",\n".join("    " + compacto(p) for p in PAISES))
linhas.append("  ],")
linhas.append('  "clubes": [')
partes = []
for c in clubes:
    cabeca = {k: v for k, v in c.items() if k != "elenco"}
    texto = "    " + compacto(cabeca)[:-1] + ', "elenco": ['
    if c["elenco"]:
        texto += "\n" + ",\n".join("      " + compacto(j) for j in c["elenco"]) + "\n    ]}"
    else:
        texto += "]}"
    partes.append(texto)
linhas.append(",\n".join(partes))
linhas.append("  ]")
linhas.append("}")
saida = "\n".join(linhas) + "\n"

destino = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dados", "base.json")
with open(destino, "w", encoding="utf-8", newline="\n") as f:
    f.write(saida)
