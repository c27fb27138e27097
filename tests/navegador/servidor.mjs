// The test server for one test file: started on a free port with its own data folder.
import { spawn } from "node:child_process";
import { join } from "node:path";

export async function iniciarServidor(executavel, pasta) {
  const servidor = spawn(executavel, [], {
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
  return { servidor, base: `http://127.0.0.1:${porta}` };
}
