#!/usr/bin/env python3
"""A user's data folder full of files the tests must never see: a valid world package
unlike the built-in one (Spain not playable, another name) and broken save, identity and
queue files. Every test of the run sees it as its HOME's data folder (tests/CMakeLists.txt);
this script lays it out before the run and checks, after it, that it came out exactly as
it went in.

usage: pasta_do_usuario.py preparar <home folder> <source folder>
       pasta_do_usuario.py conferir <home folder>
"""
import hashlib
import json
import shutil
import sys
from pathlib import Path


def pasta_de_dados(casa: Path) -> Path:
    return casa / ".local" / "share" / "prancheta-bola"


def resumo(pasta: Path) -> str:
    h = hashlib.sha256()
    for p in sorted(pasta.rglob("*")):
        h.update(str(p.relative_to(pasta)).encode())
        if p.is_file():
            h.update(p.read_bytes())
    return h.hexdigest()


def preparar(casa: Path, fonte: Path) -> int:
    pacote = json.loads((fonte / "dados" / "base.json").read_text(encoding="utf-8"))
    pacote["nome"] = "Pacote do usuário"
    for pais in pacote["paises"]:
        if pais["codigo"] == "ESP":
            pais["jogavel"] = False
    shutil.rmtree(casa, ignore_errors=True)
    pasta = pasta_de_dados(casa)
    pasta.mkdir(parents=True)
    (pasta / "base.json").write_text(json.dumps(pacote, ensure_ascii=False), encoding="utf-8")
    (pasta / "save.json").write_text('{"versao":', encoding="utf-8")
    (pasta / "instalacao.json").write_text("[", encoding="utf-8")
    (pasta / "eventos.jsonl").write_text("{\n", encoding="utf-8")
    (casa / "resumo.txt").write_text(resumo(pasta), encoding="utf-8")
    return 0


def conferir(casa: Path) -> int:
    if resumo(pasta_de_dados(casa)) != (casa / "resumo.txt").read_text(encoding="utf-8"):
        print("a test changed the user's data folder")
        return 1
    return 0


def main() -> int:
    if len(sys.argv) == 4 and sys.argv[1] == "preparar":
        return preparar(Path(sys.argv[2]), Path(sys.argv[3]))
    if len(sys.argv) == 3 and sys.argv[1] == "conferir":
        return conferir(Path(sys.argv[2]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
