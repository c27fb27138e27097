#!/usr/bin/env python3
"""Runs the test binary with a user's data folder full of files the tests must never see:
a valid world package unlike the built-in one (Spain not playable, another name) and
broken save, identity and queue files. Every test must still pass, and the folder must
come out exactly as it went in.

usage: pasta_do_usuario.py <testes binary> <source folder> [gtest filter]
"""
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path


def conteudo(pasta: Path) -> dict:
    return {p.name: p.read_bytes() for p in sorted(pasta.iterdir())}


def main() -> int:
    binario, fonte = sys.argv[1], Path(sys.argv[2])
    filtro = sys.argv[3] if len(sys.argv) > 3 else "*"
    pacote = json.loads((fonte / "dados" / "base.json").read_text(encoding="utf-8"))
    pacote["nome"] = "Pacote do usuário"
    for pais in pacote["paises"]:
        if pais["codigo"] == "ESP":
            pais["jogavel"] = False
    with tempfile.TemporaryDirectory(prefix="qv-usuario-") as casa:
        pasta = Path(casa) / ".local" / "share" / "prancheta-bola"
        pasta.mkdir(parents=True)
        (pasta / "base.json").write_text(json.dumps(pacote, ensure_ascii=False), encoding="utf-8")
        (pasta / "save.json").write_text('{"versao":', encoding="utf-8")
        (pasta / "instalacao.json").write_text("[", encoding="utf-8")
        (pasta / "eventos.jsonl").write_text("{\n", encoding="utf-8")
        antes = conteudo(pasta)
        ambiente = {k: v for k, v in os.environ.items()
                    if k not in ("PRANCHETA_BOLA_DADOS", "APPDATA", "XDG_DATA_HOME")}
        ambiente["HOME"] = casa
        r = subprocess.run([binario, f"--gtest_filter={filtro}", "--gtest_brief=1"], env=ambiente)
        if r.returncode != 0:
            print(f"the tests failed with the user's folder in place (exit {r.returncode})")
            return 1
        if conteudo(pasta) != antes:
            print("a test changed the user's data folder")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
