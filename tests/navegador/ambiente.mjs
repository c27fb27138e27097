// One test server and one Chromium for a test file: the server gets its own data folder,
// and the page gets the window's bridge script carried over fetch.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { iniciarServidor } from "./servidor.mjs";

const SERVIDOR = process.env.QV_SERVIDOR;
const CHROMIUM = process.env.QV_CHROMIUM || "/usr/bin/chromium";

export async function abrirAmbiente(prefixo) {
  assert.ok(SERVIDOR, "QV_SERVIDOR deve apontar para o servidor_de_teste");
  const pasta = mkdtempSync(join(tmpdir(), prefixo));
  const { servidor, base } = await iniciarServidor(SERVIDOR, pasta);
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
