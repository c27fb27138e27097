// One test server and one Chromium for a test file: the server gets its own data folder,
// and the page gets the window's bridge script carried over fetch.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const SERVIDOR = process.env.QV_SERVIDOR;
const CHROMIUM = process.env.QV_CHROMIUM || "/usr/bin/chromium";

export async function abrirAmbiente(prefixo) {
  assert.ok(SERVIDOR, "QV_SERVIDOR deve apontar para o servidor_de_teste");
  const pasta = mkdtempSync(join(tmpdir(), prefixo));
  const servidor = spawn(SERVIDOR, [], {
    env: { ...process.env, PRANCHETA_BOLA_DADOS: join(pasta, "dados") },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const porta = await new Promise((resolve, reject) => {
    let lido = "";
    servidor.stdout.on("data", (d) => {
      lido += d;
      if (lido.includes("\n")) resolve(parseInt(lido, 10));
    });
    servidor.on("exit", (c) => reject(new Error("servidor saiu com " + c)));
  });
  const base = `http://127.0.0.1:${porta}`;
  let scriptDaPonte, contexto;
  try {
    scriptDaPonte = await (await fetch(base + "/__ponte.js")).text();
    contexto = await chromium.launchPersistentContext(join(pasta, "perfil"), {
      executablePath: CHROMIUM,
      headless: true,
      args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
        "--disable-sync", "--no-first-run"],
    });
  } catch (erro) {
    servidor.kill();
    rmSync(pasta, { recursive: true, force: true });
    throw erro;
  }
  const fechar = async () => {
    await contexto.close();
    servidor.kill();
    rmSync(pasta, { recursive: true, force: true });
  };
  return { base, contexto, pasta, scriptDaPonte, fechar };
}
